// The clock and the outcome: when each level fails, what its time bar last
// shows, how many catches win it, what the popup buttons write to "level", the
// back key, and the two decisions the clock rules leave open (a goal reached on
// the last tick wins; once decided, no catch counts and casting stays closed).
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/menu.h"
#include "levels/level_fixture.h"
#include "platform/store/durable_store.h"
#include "support/temp_directory.h"

using namespace levels_test;

namespace {

struct LevelRow {
    int level;
    int playSeconds;  // the tick on which a level without enough catches fails
    float lastBar;    // what the time bar shows on that tick
    float catchStep;
    int catchesToWin;
    int failureValue, successValue;
};

const LevelRow kLevels[] = {
    {1, 50, 2, 20, 5, 0, 1},         {2, 59, 13, 15, 7, 1, 2},        {3, 70, 10.3f, 12, 9, 2, 3},
    {4, 80, 13.1f, 10, 10, 3, 4},    {5, 90, 11, 6, 17, 4, 5},        {6, 90, 11, 6, 17, 5, 6},
    {7, 100, 20.8f, 5.3f, 19, 6, 7}, {8, 100, 20.8f, 5.3f, 19, 7, 8}, {9, 100, 20.8f, 5.3f, 19, 8, 0},
};

// Runs up to and including the next clock tick (heard as the sea sound) and
// returns the sounds of that frame.
std::vector<std::string> nextTick(LevelFixture& f) {
    auto& sounds = f.game.audio().sounds;
    while (true) {
        const std::size_t before = sounds.size();
        f.game.frames(1);
        std::vector<std::string> frame(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
        if (std::find(frame.begin(), frame.end(), "m_water.mp3") != frame.end()) return frame;
    }
}

bool has(const std::vector<std::string>& sounds, const char* sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// Catches with fish 0 until `count` have been made.
void catchTimes(LevelFixture& f, int count) {
    for (int i = 0; i < count; ++i) f.quickCatch();
}

// Taps a popup button once its popup has settled in the middle of the screen.
void pressWhenShown(LevelFixture& f, const char* popup, engine::Vec2 button) {
    f.game.wait(2.4);
    ASSERT_TRUE(f.node(popup)->visible());
    ASSERT_EQ(f.node(popup)->position(), (engine::Vec2{548, 320}));
    f.game.tap(button.x, button.y);
}

constexpr engine::Vec2 kHomeButton{468, 280};
constexpr engine::Vec2 kReplayButton{628, 280};

}  // namespace

TEST(Outcome, EachLevelFailsOnItsLastTickAndItsHomeButtonWritesTheFailureValue) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE(row.level);
        LevelFixture f;
        f.openLevel(row.level);
        f.waitUntil(row.playSeconds - 0.5);
        EXPECT_EQ(f.count("m_failure.mp3"), 0);
        EXPECT_EQ(f.count("m_water.mp3"), row.playSeconds - 1) << "one sea sound a second";
        EXPECT_TRUE(has(nextTick(f), "m_failure.mp3"));
        EXPECT_NEAR(f.sceneTime(), row.playSeconds, 1e-6);
        EXPECT_NEAR(f.bar("timeBar")->percent(), row.lastBar, 0.05);
        EXPECT_FALSE(f.node("failPopup")->visible());
        f.game.wait(1.0);
        EXPECT_TRUE(f.node("failPopup")->visible()) << "0.5 s, then the entrance's own 0.5 s";
        EXPECT_FALSE(f.node("winPopup")->visible());

        f.game.audio().sounds.clear();
        pressWhenShown(f, "failPopup", kHomeButton);
        EXPECT_EQ(f.game.store().getInt("level", -1), row.failureValue);
        EXPECT_EQ(f.game.bridgeWords().back(), "showSlot1");
        EXPECT_EQ(f.count("m_failure.mp3"), 0) << "later ticks decide nothing more";
        EXPECT_EQ(f.game.audio().sounds.end()[-2], "<stop all>");
        EXPECT_EQ(f.game.audio().sounds.back(), "m_click.mp3");
        f.game.wait(0.1);
        EXPECT_EQ(f.game.sceneClass(), "Selection1");
    }
}

TEST(Outcome, TimeBarStepsInDoubleAndIsKeptAsFloat) {
    // Each step is float(double(value) - step): the value is kept in single
    // precision, so it drifts from an exact running sum in the last bits.
    LevelFixture f;
    f.openLevel(3);
    EXPECT_FLOAT_EQ(f.bar("timeBar")->percent(), 0) << "empty until the first tick";
    float kept = 100;
    double exact = 100;
    bool drifted = false;
    for (int tick = 1; tick <= 69; ++tick) {
        nextTick(f);
        ASSERT_EQ(f.bar("timeBar")->percent(), kept) << "tick " << tick;
        kept = static_cast<float>(static_cast<double>(kept) - 1.3);
        exact -= 1.3;
        drifted = drifted || kept != static_cast<float>(exact);
    }
    EXPECT_TRUE(drifted) << "the table of steps would not tell the two apart";
}

TEST(Outcome, TheWinHomeButtonWritesTheSuccessValue) {
    // Pressed directly, without playing to the goal first.
    for (const LevelRow& row : kLevels) {
        LevelFixture f;
        f.openLevel(row.level);
        dynamic_cast<engine::MenuItem*>(f.node("winHomeButton"))->activate();
        EXPECT_EQ(f.game.store().getInt("level", -1), row.successValue) << row.level;
    }
}

TEST(Outcome, LevelsAreWonOnTheTickAfterTheGoalIsReached) {
    // The bar rule of level 1 needs 100 exactly, the seconds rule of the others
    // 100 or more (level 2: 105, levels 7 to 9: 100.7).
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE(row.level);
        LevelFixture f;
        f.openLevel(row.level);
        f.parkAllFish();
        catchTimes(f, row.catchesToWin - 1);
        EXPECT_FALSE(has(nextTick(f), "m_sparking.mp3")) << "one catch short";

        f.placeFish(0, kNearRodTip);
        f.game.tap(kStraightDown.x, kStraightDown.y);
        ASSERT_TRUE(f.waitForCatch(1.0));
        EXPECT_NEAR(f.bar("scoreBar")->percent(), row.catchesToWin * row.catchStep, 1e-3);
        const double caughtAt = f.sceneTime();
        EXPECT_TRUE(has(nextTick(f), "m_sparking.mp3"));
        EXPECT_LE(f.sceneTime() - caughtAt, 1.0);

        f.game.wait(1.0);
        EXPECT_TRUE(f.node("winPopup")->visible());
        EXPECT_FALSE(f.node("failPopup")->visible());
        // The catch reset comes 3.95 s after the catch, behind the popup: casting stays closed.
        f.game.wait(3.5);
        const int casts = f.count("m_stick.mp3");
        f.game.tap(kWater.x, kWater.y);
        f.game.wait(1.0);
        EXPECT_EQ(f.count("m_stick.mp3"), casts);
        f.waitUntil(row.playSeconds + 1);
        EXPECT_EQ(f.count("m_failure.mp3"), 0);

        f.game.tap(kHomeButton.x, kHomeButton.y);
        EXPECT_EQ(f.game.store().getInt("level", -1), row.successValue);
        EXPECT_EQ(f.coins(), 2 * row.catchesToWin);
    }
}

TEST(Outcome, GoalReachedOnTheTickThatEndsTheTimeWins) {
    // Neither clock rule decides this by itself; the level counts it as won.
    for (const LevelRow& row : {kLevels[0], kLevels[1]}) {
        SCOPED_TRACE(row.level);
        LevelFixture f;
        f.openLevel(row.level);
        f.parkAllFish();
        catchTimes(f, row.catchesToWin - 1);
        f.waitUntil(row.playSeconds - 1.1);
        f.placeFish(0, kNearRodTip);
        f.game.tap(kStraightDown.x, kStraightDown.y);
        ASSERT_TRUE(f.waitForCatch(1.0));
        ASSERT_GT(f.sceneTime(), row.playSeconds - 1.0) << "caught after the second-to-last tick";
        EXPECT_TRUE(has(nextTick(f), "m_sparking.mp3")) << "the last tick";
        EXPECT_NEAR(f.sceneTime(), row.playSeconds, 1e-6);
        EXPECT_EQ(f.count("m_failure.mp3"), 0);
        f.game.wait(1.0);
        EXPECT_TRUE(f.node("winPopup")->visible());
    }
}

TEST(Outcome, CatchBeingReeledInWhenTheTimeRunsOutReopensNothing) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.waitUntil(48.9);
    f.placeFish(0, kNearRodTip);
    f.game.tap(kStraightDown.x, kStraightDown.y);
    ASSERT_TRUE(f.waitForCatch(1.0));
    f.waitUntil(49.5);
    EXPECT_TRUE(has(nextTick(f), "m_failure.mp3"));
    f.waitUntil(55);  // past the catch reset
    f.placeFish(1, kNearRodTip);
    f.game.tap(kStraightDown.x, kStraightDown.y);
    f.game.wait(2.0);
    EXPECT_EQ(f.count("m_stick.mp3"), 1) << "no cast behind the popup";
    EXPECT_EQ(f.coins(), 2);
}

TEST(Outcome, NoCatchCountsOnceTheLevelIsDecided) {
    // A cast still flying when the time runs out: its hook catches nothing, and
    // its line reset does not reopen casting.
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.waitUntil(49.3);
    f.game.tap(kWater.x, kWater.y);
    f.waitUntil(49.5);
    ASSERT_TRUE(has(nextTick(f), "m_failure.mp3"));
    f.placeFish(2, kWater);
    EXPECT_FALSE(f.waitForCatch(1.0));
    EXPECT_FLOAT_EQ(f.bar("scoreBar")->percent(), 0);
    f.waitUntil(49.3 + 3.6);  // past the line reset
    f.game.tap(kWater.x, kWater.y);
    f.game.wait(1.0);
    EXPECT_EQ(f.count("m_stick.mp3"), 1);
}

TEST(Outcome, BackKeyLeadsHomeOnce) {
    LevelFixture f;
    f.openLevel(3);
    f.game.wait(5);
    f.game.back();
    f.game.back();  // ignored: the first press is under way
    EXPECT_EQ(f.count("m_click.mp3"), 1);
    EXPECT_EQ(f.game.bridgeWords(), (std::vector<std::string>{"cacheSlot1", "showSlot1"}));
    f.game.wait(0.1);
    EXPECT_EQ(f.game.sceneClass(), "Home");
    EXPECT_EQ(f.game.store().getInt("level", -1), -1) << "the back key writes nothing";
}

TEST(Outcome, AWinIsKeptTheMomentItHappens) {
    // The success popup's home button is never pressed: the player replays
    // (and may lose the replay and go home from its failure popup), goes back
    // or quits the game instead, and the map still moves on.
    enum class Then { Replay, ReplayLoseAndGoHome, BackKey, Quit };
    for (Then then : {Then::Replay, Then::ReplayLoseAndGoHome, Then::BackKey, Then::Quit}) {
        SCOPED_TRACE(static_cast<int>(then));
        test::TempDirectory dir;
        const std::string saveFile = dir.file("store");
        {
            store::DurableStore saves(saveFile);
            saves.load();
            saves.setInt("level", 1);
            LevelFixture f(&saves);
            f.openLevel(2);
            f.parkAllFish();
            catchTimes(f, 7);
            f.game.wait(1.0);
            ASSERT_TRUE(f.node("winPopup")->visible());
            if (then == Then::Replay || then == Then::ReplayLoseAndGoHome) {
                pressWhenShown(f, "winPopup", kReplayButton);
                f.game.wait(1.1);
                EXPECT_EQ(f.game.sceneClass(), "Play3");
            }
            if (then == Then::ReplayLoseAndGoHome) {
                f.sizeNodes();
                f.game.wait(59);
                pressWhenShown(f, "failPopup", kHomeButton);
                f.game.wait(1.1);
                EXPECT_EQ(f.game.sceneClass(), "Selection1");
            } else if (then == Then::BackKey) {
                f.game.back();
                f.game.wait(1.1);
                EXPECT_EQ(f.game.sceneClass(), "Home");
            }
            EXPECT_EQ(f.game.store().getInt("level", -1), 2);
        }
        store::DurableStore reopened(saveFile);
        reopened.load();
        EXPECT_EQ(reopened.getInt("level", -1), 2) << "kept in the save file";
    }
}
