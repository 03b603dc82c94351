// The durable store on real files: first run, write-through, the previous
// good copy, unreadable files kept aside, unusable paths and failing writes.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "platform/store/save_format.h"
#include "support/simulated_disk.h"
#include "support/temp_directory.h"

namespace {

using store::DurableStore;
using store::LoadOutcome;
using store::Values;
using test::TempDirectory;

class DurableStoreFiles : public ::testing::Test {
protected:
    // Must stay declared before the save path, whose initializer calls it; members are initialized
    // in declaration order.
    TempDirectory dir;
    std::string save = dir.file("save.json");
};

TEST_F(DurableStoreFiles, FirstRunThenEveryChangeIsOnDisk) {
    {
        DurableStore first(save);
        auto loaded = first.load();
        EXPECT_EQ(loaded.outcome, LoadOutcome::FirstRun);
        EXPECT_EQ(loaded.warning, "");
        // The fallback is returned without being stored: gameMode is absent from the values read
        // back below.
        EXPECT_EQ(first.getInt("gameMode", 1), 1);
        first.setInt("coin", 5);
        first.setBool("Video_Watched", true);
        // This last change makes the two files differ: the save gets coin 6, while the backup
        // keeps the state one save earlier, with coin 5.
        first.setInt("coin", 6);
    }

    DurableStore second(save);
    EXPECT_EQ(second.load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.values(), (Values{{"coin", 6}, {"Video_Watched", true}}));
    auto previous = store::decodeSave(TempDirectory::read(second.backupPath()).value_or(""));
    EXPECT_EQ(previous.values, (Values{{"coin", 5}, {"Video_Watched", true}}));
}

// Every way a save can be unreadable, with and without a previous good copy.
// An earlier kept-aside file is in place and must survive.
TEST_F(DurableStoreFiles, UnreadableSaveIsKeptAsideNeverOverwritten) {
    const std::string good = store::encodeSave({{"coin", 42}});
    std::string flipped = good;
    // Offset 8 is the first digit after the key, so 42 becomes 72. The text stays well formed,
    // which leaves the checksum as the only thing that can reveal the change.
    flipped[flipped.find("\"coin\": 42") + 8] = '7';
    std::string newer = good;
    // Replaces exactly the 12 characters matched, so the rest of the file is untouched. The case
    // expects the version to be named as the problem, not the checksum.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 9");
    struct Case {
        const char* name = nullptr;
        std::optional<std::string> content;  // none: the save file is missing
        const char* problem = nullptr;
    };
    // The garbage row passes its length, 10, because its text begins with a zero byte and would
    // otherwise end up as an empty string.
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"truncated", good.substr(0, good.size() - 10), "truncated or malformed"},
        {"garbage", std::string("\0\xff\x13garbage", 10), "truncated or malformed"},
        {"newer version", newer, "unknown version 9"},
        {"checksum", flipped, "checksum mismatch"},
        {"missing", std::nullopt, "is missing"},
    };
    // Differs from the 42 in the main save, so the values read back show which file they came
    // from.
    const Values backupValues{{"coin", 30}, {"boat", 2}};
    for (const Case& c : cases) {
        for (bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? " with backup" : " without backup"));
            TempDirectory here;
            const std::string path = here.file("save.json");
            const std::string earlier = path + ".unreadable-1";
            // Occupies the first kept-aside name, so the store has to move on to number 2 instead
            // of replacing this file.
            TempDirectory::write(earlier, "kept from before");
            if (c.content) TempDirectory::write(path, *c.content);
            if (withBackup) TempDirectory::write(path + ".bak", store::encodeSave(backupValues));

            DurableStore store(path);
            auto loaded = store.load();
            ASSERT_TRUE(loaded.usable()) << loaded.warning;
            // A missing save with no backup is excluded, since nothing was lost: it counts as a
            // first run and gives no warning. With a backup present, the same missing save is a
            // problem to report.
            if (c.content || withBackup) {
                EXPECT_NE(loaded.warning.find(c.problem), std::string::npos) << loaded.warning;
            }
            EXPECT_EQ(TempDirectory::read(earlier), "kept from before");
            if (c.content) {
                EXPECT_EQ(loaded.keptAside, path + ".unreadable-2");
                EXPECT_EQ(TempDirectory::read(loaded.keptAside), *c.content);
                EXPECT_NE(loaded.warning.find(loaded.keptAside), std::string::npos) << loaded.warning;
            }
            // The outcome depends on both files: neither present is a first run, a good backup
            // wins whatever is wrong with the save, and an unreadable save without a backup falls
            // back to empty values.
            if (!c.content && !withBackup) {
                EXPECT_EQ(loaded.outcome, LoadOutcome::FirstRun);
                EXPECT_EQ(loaded.warning, "");
            } else if (withBackup) {
                EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup);
                EXPECT_EQ(store.values(), backupValues);
                // The save file is back in place.
                EXPECT_EQ(store::decodeSave(TempDirectory::read(path).value_or("")).values, backupValues);
            } else {
                EXPECT_EQ(loaded.outcome, LoadOutcome::StartedFromDefaults);
                EXPECT_NE(loaded.warning.find("defaults"), std::string::npos) << loaded.warning;
                EXPECT_TRUE(store.values().empty());
            }
        }
    }
}

// Neither a lone opening nor a lone closing brace can be decoded, so both sources fail. Each file
// is numbered under its own name, so both get the suffix 1 without clashing.
TEST_F(DurableStoreFiles, DamagedBackupIsKeptAsideToo) {
    TempDirectory::write(save, "{");
    TempDirectory::write(save + ".bak", "}");
    DurableStore store(save);
    auto loaded = store.load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::StartedFromDefaults);
    EXPECT_EQ(TempDirectory::read(save + ".unreadable-1"), "{");
    EXPECT_EQ(TempDirectory::read(save + ".bak.unreadable-1"), "}");
    EXPECT_NE(loaded.warning.find(save + ".bak.unreadable-1"), std::string::npos) << loaded.warning;
}

// Unlike a damaged file, a missing directory leaves the store unusable, and the directory is not
// treated as a first run. The search from position 0 requires the warning to begin with this text.
TEST_F(DurableStoreFiles, PathInAMissingDirectoryIsAnError) {
    const std::string path = dir.file("no/such/dir/save.json");
    DurableStore store(path);
    auto loaded = store.load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::Unusable) << path;
    EXPECT_FALSE(loaded.usable());
    EXPECT_EQ(loaded.warning.rfind("error: store file " + path + " cannot be used", 0), 0u) << loaded.warning;
}

// A vanished directory: the game keeps its values, warns once per run of
// failures, and the first change after the directory is back saves again.
TEST_F(DurableStoreFiles, FailedWritesWarnOnceAndRetryOnTheNextChange) {
    const std::string subdir = dir.file("saves");
    std::filesystem::create_directory(subdir);
    DurableStore store(subdir + "/save.json");
    std::vector<std::string> warnings;
    store.setWarningSink([&](const std::string& line) { warnings.push_back(line); });
    ASSERT_EQ(store.load().outcome, LoadOutcome::FirstRun);
    store.setInt("coin", 1);
    EXPECT_TRUE(warnings.empty());

    std::filesystem::remove_all(subdir);
    store.setInt("coin", 2);
    store.setInt("coin", 3);
    // Third failure in a row, after the two changes above. An explicit save reports it through its
    // result, yet still adds no second warning.
    EXPECT_FALSE(store.save());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("could not save to " + store.path()), std::string::npos) << warnings[0];
    EXPECT_EQ(store.getInt("coin"), 3);

    std::filesystem::create_directory(subdir);
    // This successful save ends the run of failures, which is why the failure with coin 5 further
    // down warns again.
    store.setInt("coin", 4);
    DurableStore reloaded(store.path());
    EXPECT_EQ(reloaded.load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(reloaded.getInt("coin"), 4);

    std::filesystem::remove_all(subdir);
    store.setInt("coin", 5);
    EXPECT_EQ(warnings.size(), 2u);
}

// The coin collection writes "coin" five times a second, mostly unchanged.
TEST(DurableStore, UnchangedValueCostsNoDiskOperation) {
    test::SimulatedDisk disk;
    DurableStore store("save.json", disk);
    store.load();
    store.setInt("coin", 5);
    store.setBool("Video_Watched", true);
    // Counted after both keys have been saved once, so the ten calls in the loop repeat stored
    // values exactly. The change to 6 afterwards shows that the counter does move on a real write.
    const int before = disk.operations();
    for (int i = 0; i < 5; ++i) {
        store.setInt("coin", 5);
        store.setBool("Video_Watched", true);
    }
    EXPECT_EQ(disk.operations(), before);
    store.setInt("coin", 6);
    EXPECT_GT(disk.operations(), before);
}

// A batch, nested or not, reads back at once and reaches the disk as one save
// when the outermost batch closes; a batch that changes nothing writes nothing.
// On the caller's thread and on the writer thread alike (whose saves are
// waited for before the disk's operations are counted).
TEST(DurableStore, ABatchIsOneSaveWhenItCloses) {
    for (auto writing : {DurableStore::Writing::OnTheCaller, DurableStore::Writing::OnAWriterThread}) {
        SCOPED_TRACE(writing == DurableStore::Writing::OnTheCaller ? "caller" : "writer thread");
        test::SimulatedDisk disk;
        DurableStore store("save.json", disk, writing);
        store.load();
        store.setInt("coin", 1);
        store.flush();
        int before = disk.operations();
        store.setInt("coin", 2);
        store.flush();
        const int oneSave = disk.operations() - before;

        before = disk.operations();
        {
            engine::StoreBatch outer(store);
            store.setInt("coin", 70);
            {
                engine::StoreBatch inner(store);
                store.setInt("stick1", 50);
            }
            store.setBool("Video_Watched", true);
            EXPECT_EQ(store.getInt("coin"), 70);
            store.flush();
            EXPECT_EQ(disk.operations(), before) << "nothing is written while the batch is open";
        }
        store.flush();
        EXPECT_EQ(disk.operations() - before, oneSave);
        DurableStore reloaded("save.json", disk);
        reloaded.load();
        EXPECT_EQ(reloaded.values(), (Values{{"coin", 70}, {"stick1", 50}, {"Video_Watched", true}}));

        before = disk.operations();
        {
            engine::StoreBatch unchanged(store);
            store.setInt("coin", 70);
        }
        store.flush();
        EXPECT_EQ(disk.operations(), before);
    }
}

// Many changes in a row, faster than the disk: the writer coalesces them, and
// the last one is on the disk once the store is gone (as when the game quits).
TEST_F(DurableStoreFiles, OnTheWriterThreadTheLastChangeIsOnTheDiskWhenTheStoreGoes) {
    {
        DurableStore store(save, store::FileOps::posix(), DurableStore::Writing::OnAWriterThread);
        store.load();
        for (int coins = 1; coins <= 500; ++coins) store.setInt("coin", coins);
        EXPECT_TRUE(store.keepsChanges());
    }
    DurableStore reloaded(save);
    EXPECT_EQ(reloaded.load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(reloaded.getInt("coin"), 500);
}

// A file whose reading fails (an I/O error, no permission) is kept aside like a damaged one.
TEST(DurableStore, ReadErrorCountsAsUnreadable) {
    test::SimulatedDisk disk;
    disk.putSynced("save.json", store::encodeSave({{"coin", 8}}));
    disk.putSynced("save.json.bak", store::encodeSave({{"coin", 7}}));
    DurableStore store("save.json", disk);
    disk.failAt(2, EIO);  // the directory check, then the read of the save
    auto loaded = store.load();
    // Confirms that the injected error hit the read. If loading came to do a different number of
    // operations first, this would show it before the outcomes below mislead.
    EXPECT_EQ(disk.faulted(), "read");
    EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup);
    EXPECT_EQ(loaded.keptAside, "save.json.unreadable-1");
    EXPECT_NE(loaded.warning.find(std::strerror(EIO)), std::string::npos) << loaded.warning;
    // The backup holds 7 and the unreadable save 8, so this value proves where the data came from.
    EXPECT_EQ(store.getInt("coin"), 7);
}

}  // namespace
