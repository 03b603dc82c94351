// Two copies of the game sharing one save (two browser tabs): each copy's
// changes merged into the save as the other left it, key by key, and the
// store's side of it (its own changes counted once, until a merge is written).
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "platform/store/save_format.h"
#include "platform/store/save_merge.h"
#include "support/temp_directory.h"

namespace {

using store::mergeSaves;
using store::Values;

struct MergeCase {
    const char* name;
    Values base;    // the save as this copy read it
    Values latest;  // the save as another copy has left it since
    Values mine;    // this copy's values now
    Values merged;
};

TEST(SaveMerge, EachKeyMergesByItsKind) {
    const MergeCase cases[] = {
        {"coins gained in two copies add up", {{"coin", 10}}, {{"coin", 110}}, {{"coin", 60}}, {{"coin", 160}}},
        {"a spend in one copy and a gain in the other",
         {{"coin", 100}},
         {{"coin", 200}},
         {{"coin", 50}},
         {{"coin", 150}}},
        {"a stale copy's untouched balance keeps the other's",
         {{"coin", 10}},
         {{"coin", 110}},
         {{"coin", 10}},
         {{"coin", 110}}},
        {"two copies spending the same coins leave none, never fewer",
         {{"coin", 100}},
         {{"coin", 0}},
         {{"coin", 20}, {"stick3", 80}},
         {{"coin", 0}, {"stick3", 80}}},
        {"a purchase in the other copy stays when this one buys another",
         {{"coin", 200}},
         {{"coin", 150}, {"stick1", 50}},
         {{"coin", 140}, {"hook2", 60}},
         {{"coin", 90}, {"stick1", 50}, {"hook2", 60}}},
        {"a purchase never goes back", {{"boat1", 0}}, {{"boat1", 50}}, {{"boat1", 0}}, {{"boat1", 50}}},
        {"progress never goes back", {{"level", 1}}, {{"level", 5}}, {{"level", 2}}, {{"level", 5}}},
        {"a won level stays won",
         {{"levelWon", false}},
         {{"levelWon", true}},
         {{"levelWon", false}},
         {{"levelWon", true}}},
        {"further progress here counts",
         {{"HighestLevel", 2}},
         {{"HighestLevel", 3}},
         {{"HighestLevel", 6}},
         {{"HighestLevel", 6}}},
        {"a choice: the copy that changes it last wins", {{"boat", 1}}, {{"boat", 3}}, {{"boat", 2}}, {{"boat", 2}}},
        {"a choice left alone here keeps the other's", {{"stick", 1}}, {{"stick", 4}}, {{"stick", 1}}, {{"stick", 4}}},
        {"keys only the other copy wrote are kept",
         {},
         {{"hook", 3}, {"Video_Watched", true}},
         {{"coin", 5}},
         {{"coin", 5}, {"hook", 3}, {"Video_Watched", true}}},
        {"a credit collected in both copies is paid once",
         {{"coin", 10}, {"COINS", 100}},
         {{"coin", 110}, {"COINS", 0}},
         {{"coin", 110}, {"COINS", 0}},
         {{"coin", 110}, {"COINS", 0}}},
        {"a credit earned in each copy is paid twice",
         {{"coin", 10}, {"COINS", 0}},
         {{"coin", 110}, {"COINS", 0}},
         {{"coin", 110}, {"COINS", 0}},
         {{"coin", 210}, {"COINS", 0}}},
        // Alone, a copy keeps exactly what it did, even where a merge with
        // another copy would not let a value go back.
        {"with no other copy, this copy's values as they are",
         {{"level", 5}, {"coin", 30}},
         {{"level", 5}, {"coin", 30}},
         {{"level", 1}, {"coin", 0}},
         {{"level", 1}, {"coin", 0}}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(mergeSaves(c.latest, c.base, c.mine), c.merged) << c.name;
    }
}

class SharedSave : public ::testing::Test {
protected:
    test::TempDirectory dir;
    store::DurableStore saves{dir.file("whiskerbay.save")};

    void SetUp() override {
        test::TempDirectory::write(saves.path(), store::encodeSave({{"coin", 100}}));
        saves.load();
    }
    Values onDisk() { return *store::decodeSave(test::TempDirectory::read(saves.path()).value_or("")).values; }
};

// The store's own gain is counted once however often it merges, until a merge
// has been written; a merge that was not written is counted again.
TEST_F(SharedSave, OwnChangesCountOnceUntilAMergeIsWritten) {
    saves.setInt("coin", 150);                                                     // +50 here
    const std::string other = store::encodeSave({{"coin", 200}, {"stick1", 50}});  // +100 and a rod there

    ASSERT_TRUE(saves.mergeLatest(other));
    EXPECT_EQ(saves.values(), (Values{{"coin", 250}, {"stick1", 50}}));
    EXPECT_EQ(onDisk(), saves.values()) << "the merge is saved";
    // Not written: the next merge starts again from the same shared save.
    ASSERT_TRUE(saves.mergeLatest(other));
    EXPECT_EQ(saves.getInt("coin"), 250);

    saves.mergeWritten();
    ASSERT_TRUE(saves.mergeLatest(store::encodeSave({{"coin", 250}, {"stick1", 50}})));
    EXPECT_EQ(saves.getInt("coin"), 250) << "a written merge is not counted again";
    saves.setInt("coin", 240);
    ASSERT_TRUE(saves.mergeLatest(store::encodeSave({{"coin", 300}, {"stick1", 50}})));
    EXPECT_EQ(saves.getInt("coin"), 290);
}

TEST_F(SharedSave, NoSharedSaveOrAnUnreadableOneKeepsThisCopysValues) {
    saves.setInt("coin", 120);
    EXPECT_TRUE(saves.mergeLatest(std::nullopt));
    EXPECT_EQ(saves.values(), (Values{{"coin", 120}}));
    for (const char* unreadable : {"", "{\"format\": \"whisker-bay-save\"", "not a save"}) {
        EXPECT_FALSE(saves.mergeLatest(std::string(unreadable))) << unreadable;
        EXPECT_EQ(saves.values(), (Values{{"coin", 120}})) << unreadable;
    }
}

}  // namespace
