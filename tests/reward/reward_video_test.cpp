// The reward video scene pushed from the rod scene's mini store: its 0.5 s
// self-pop in running time, the handling of each kind of report, and the
// credit that the scene below collects.
#include <string>

#include "engine/runtime.h"
#include "preparation/prep_driver.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Puts the text under the one key "test_response" of a map, the shape the tests deliver as a
// well-formed report. The table below also passes values built by hand, to cover a map without
// that key and a value that is no map.
Value report(const char* text) { return Value(ValueMap{{"test_response", Value(text)}}); }

// Each TEST_F here starts with the reward scene just pushed over Play1a and a balance of 40, so
// its 0.5 s wait is already counting when the test body begins.
class RewardVideoTest : public ::testing::Test, public prep_test::PrepDriver {
protected:
    void SetUp() override { pushRewardScene(40); }
};

TEST_F(RewardVideoTest, WithoutAReportTheScenePopsItselfAfterHalfASecond) {
    game.wait(0.45);
    EXPECT_EQ(game.sceneClass(), "Reward_Video");
    game.wait(0.1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    EXPECT_EQ(engine::stage().stack().size(), 1u);
    EXPECT_EQ(key("COINS"), 0);
    EXPECT_TRUE(game.store().boolValues().empty());
    EXPECT_TRUE(shown("miniStore")) << "the mini store is still open underneath";
    // Leaves the scene below time for a collection tick. With COINS at 0 the tick has nothing to
    // add, so the balance stays at 40.
    game.wait(0.2);
    EXPECT_EQ(key("coin"), 40);
}

// Running time adds up to 0.3 + 0.15 = 0.45 s at the first check and 0.55 s at the second. If the
// 120 frames with the loop stopped counted, the scene would have left before the first check.
TEST_F(RewardVideoTest, TheWaitStandsStillInTheBackground) {
    game.wait(0.3);
    // What the app delegate does on entering the background and coming back.
    game.runtime().stopLoop();
    game.frames(120);
    game.runtime().startLoop();
    game.wait(0.15);
    EXPECT_EQ(game.sceneClass(), "Reward_Video");
    game.wait(0.1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
}

TEST(RewardReports, EachKindOfReportIsHandledAsItSays) {
    struct Row {
        const char* what = nullptr;
        Value data;
        bool pops = false;
        bool credits = false;
        const char* watched = nullptr;  // "true", "false" or "unset"
    };
    const Row rows[] = {
        {"watched", report("video_watched"), true, true, "true"},
        {"another text", report("video_skipped"), true, false, "false"},
        {"no entry", Value(ValueMap{}), true, false, "false"},
        {"not a map", Value("video_watched"), false, false, "unset"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        prep_test::PrepDriver d;
        d.pushRewardScene(40);
        // The bridge may already hold words from opening the scenes, so only those added after
        // this point are compared.
        const std::size_t wordsBefore = d.game.bridgeWords().size();
        EXPECT_TRUE(d.game.reward(r.data)) << "delivered while the reward scene runs";
        d.game.frames(1);
        EXPECT_EQ(d.game.sceneClass(), r.pops ? "Play1a" : "Reward_Video");
        d.game.wait(0.2);
        EXPECT_EQ(d.key("coin"), r.credits ? 140 : 40) << "within 0.2 s of the pop";
        EXPECT_EQ(d.key("COINS"), 0);
        // The key is looked up with count first, because a stored false and an absent key are
        // different outcomes here.
        auto bools = d.game.store().boolValues();
        std::string watched = bools.count("Video_Watched") ? (bools["Video_Watched"] ? "true" : "false") : "unset";
        EXPECT_EQ(watched, r.watched);
        std::vector<std::string> words(d.game.bridgeWords().begin() + static_cast<long>(wordsBefore),
                                       d.game.bridgeWords().end());
        EXPECT_EQ(words, r.credits ? std::vector<std::string>{"showSlot3"} : std::vector<std::string>{});
        if (r.credits) EXPECT_EQ(d.text("coinLabel"), "140");
    }
}

// Both reports arrive before a frame runs, while the reward scene is still on the stack. One
// credit gives 40 + 100 = 140; two would give 240.
TEST_F(RewardVideoTest, TwoWatchedReportsInOneFrameCreditOnceAndPopOnlyTheRewardScene) {
    EXPECT_TRUE(game.reward(report("video_watched")));
    game.reward(report("video_watched"));
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    EXPECT_EQ(engine::stage().stack().size(), 1u);
    EXPECT_FALSE(engine::stage().ended()) << "a second pop would end the game";
    EXPECT_FALSE(game.reward(report("video_watched"))) << "the scene has left; the report reaches nobody";
    game.wait(0.2);
    EXPECT_EQ(key("coin"), 140);
}

TEST_F(RewardVideoTest, AReportInTheFrameOfTheSelfPopDoesNotPopTheSceneBelow) {
    engine::Node* layer = engine::stage().running()->layer();
    while (layer->runningActions() > 0) game.frames(1);  // the 0.5 s step has just asked to pop
    game.reward(report("video_watched"));
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    EXPECT_EQ(engine::stage().stack().size(), 1u);
    EXPECT_FALSE(engine::stage().ended()) << "a second pop would end the game";
}

// The credit makes the purchase possible: 40 + 100 = 140, less the 50 that goes into stick1,
// leaves 90.
TEST_F(RewardVideoTest, AfterAWatchedVideoTheDesignCanBeBought) {
    game.reward(report("video_watched"));
    game.wait(0.25);
    tap("storeButtons[1]");
    tap("designButtons[2]");
    game.wait(1.1);
    tap("buyButton");
    EXPECT_EQ(key("coin"), 90);
    EXPECT_EQ(key("stick1"), 50);
}

}  // namespace
