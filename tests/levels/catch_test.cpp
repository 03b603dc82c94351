// Fish and catching: the timetable's heights and turns, the hit test between
// segment 1 and the fish boxes, what a catch pays and how the fish is reeled in,
// released and sent swimming again.
#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/random.h"
#include "engine/text_label.h"
#include "levels/level_fixture.h"
#include "toolkit/coin_wallet.h"

using namespace levels_test;

namespace {

constexpr engine::Vec2 kTarget{700, 200};

}  // namespace

TEST(FishSchool, FirstTickStartsEveryFishAtOneHeightFromRand) {
    engine::seedGameRandom(1);  // the headless game's default seed
    const int expectedHeight = engine::gameRandom() % 260 + 40;
    LevelFixture f;
    f.openLevel(1);
    f.game.wait(8);  // every fish is on its first leg (first waits 1 to 7 s, legs of 15 s or more)
    const float firstX[10] = {1348, 1348, -252, 1348, 1348, 1348, 1348, 1348, -252, -252};
    for (int i = 0; i < 10; ++i) {
        const engine::Vec2 start = i == 2 ? engine::Vec2{-152, 220}
                                          : engine::Vec2{(i == 4 || i == 5 || i == 7 || i == 8) ? 1248.f : -152.f, 320};
        const engine::Vec2 now = f.fish(i)->position();
        const float progress = (now.x - start.x) / (firstX[i] - start.x);
        ASSERT_GT(progress, 0) << i;
        const float height = start.y + (now.y - start.y) / progress;
        EXPECT_NEAR(height, expectedHeight, 0.5) << "fish " << i;
    }
}

TEST(FishSchool, DrawsOneHeightOnEveryTick) {
    engine::seedGameRandom(1);
    int reference[12];
    for (int& r : reference) r = engine::gameRandom();
    LevelFixture f;
    f.openLevel(1);
    f.game.wait(2.0);  // ten ticks, most of them starting no fish
    EXPECT_EQ(engine::gameRandom(), reference[10]);
}

TEST(FishSchool, TurnFlipsTheFishAndMovesItsBubbles) {
    LevelFixture f;
    f.openLevel(1);
    auto* bubbles = f.node("fishBubbles[0]");
    EXPECT_EQ(bubbles->position(), (engine::Vec2{548, 320}));
    f.game.wait(0.2 + 1 + 0.05);  // fish 0 turns after its 1 s wait
    EXPECT_TRUE(f.fish(0)->flipX());
    EXPECT_EQ(bubbles->position(), (engine::Vec2{148, 40}));
    f.game.wait(15 + 4);  // its 15 s leg, its 4 s wait: the second turn
    EXPECT_FALSE(f.fish(0)->flipX());
    EXPECT_EQ(bubbles->position(), (engine::Vec2{-22, 40}));
    EXPECT_NEAR(f.fish(0)->position().x, 1348, 3) << "it has just set off on its second leg";
}

TEST(Catch, FishUnderTheHookPaysTwoCoinsAndFillsTheBar) {
    LevelFixture f;
    f.game.store().setInt("coin", 40);
    f.openLevel(1);
    f.parkAllFish();
    f.placeFish(4, kTarget);
    f.game.tap(kTarget.x, kTarget.y);
    ASSERT_TRUE(f.waitForCatch(2.0));
    EXPECT_EQ(f.coins(), 42);
    EXPECT_EQ(f.count("m_adjust.mp3"), 1);
    EXPECT_FLOAT_EQ(f.bar("scoreBar")->percent(), 20);
    EXPECT_TRUE(f.node("flyingCoin")->visible());
    f.game.wait(0.6);
    EXPECT_EQ(dynamic_cast<engine::TextLabel*>(f.node("coinLabel"))->text(), "42");
}

// A balance at the most a balance holds (or past it, from an edited save) stays there.
TEST(Catch, TheBalanceStopsAtItsMaximum) {
    for (int start : {kMaxCoins - 1, kMaxCoins, INT_MAX}) {
        LevelFixture f;
        f.game.store().setInt("coin", start);
        f.openLevel(1);
        f.parkAllFish();
        f.placeFish(4, kTarget);
        f.game.tap(kTarget.x, kTarget.y);
        f.game.wait(2.0);
        EXPECT_EQ(f.count("m_adjust.mp3"), 1) << "one catch, " << start;
        EXPECT_EQ(f.coins(), kMaxCoins) << start;
        EXPECT_EQ(f.game.store().getInt("coin"), kMaxCoins) << start;
    }
}

TEST(Catch, CaughtFishIsReeledPastTheCatAndSentBackToItsStart) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.placeFish(4, kTarget);
    f.fish(4)->setFlipX(true);
    f.game.tap(kTarget.x, kTarget.y);
    ASSERT_TRUE(f.waitForCatch(2.0));
    // Counted in frames from the catch; the reel-in starts on the next frame.
    EXPECT_FALSE(f.fish(4)->flipX());
    const engine::Vec2 line = f.segment(10)->position();
    f.game.frames(30);
    EXPECT_EQ(f.segment(10)->position(), line) << "the cast stopped where it was; segment 10 is reeled at 0.57 s";
    f.game.frames(14);
    EXPECT_EQ(f.fish(4)->position(), kTarget) << "the fish waits 0.75 s";
    f.game.frames(61);  // 1.75 s
    EXPECT_EQ(f.fish(4)->position(), kRodTip);
    EXPECT_EQ(f.segment(1)->position(), kRodTip) << "the hook is home before the fish";
    f.game.frames(27);  // 2.2 s: half way through its turn
    EXPECT_NEAR(f.fish(4)->rotation(), 180, 1);
    f.game.frames(44);  // 2.933 s: on its way to the cat
    EXPECT_EQ(f.count("m_sparking.mp3"), 0);
    EXPECT_NEAR(f.fish(4)->position().x, 613, 1);
    f.game.frames(2);  // 2.967 s: released
    EXPECT_EQ(f.fish(4)->position(), (engine::Vec2{1248, 320}));
    EXPECT_EQ(f.count("m_sparking.mp3"), 1);
    f.game.wait(0.25);  // the next tick starts its new cycle with its 1 s wait
    EXPECT_EQ(f.fish(4)->position(), (engine::Vec2{1248, 320}));
    f.game.wait(1.2);
    EXPECT_GT(f.fish(4)->position().x, 1248);
}

TEST(Catch, OfTwoFishUnderTheHookTheLowerIndexIsCaught) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.placeFish(7, kTarget);
    f.placeFish(3, kTarget);
    f.game.tap(kTarget.x, kTarget.y);
    ASSERT_TRUE(f.waitForCatch(2.0));
    f.game.wait(1.0);
    EXPECT_NE(f.fish(3)->position(), kTarget) << "fish 3 is being reeled in";
    EXPECT_EQ(f.fish(7)->position(), kTarget);
    EXPECT_EQ(f.coins(), 2);
    EXPECT_EQ(f.count("m_adjust.mp3"), 1);
}

TEST(Catch, HookCatchesOnItsWayOut) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    const engine::Vec2 midway = kRodTip + (kTarget - kRodTip) * 0.5f;
    f.placeFish(6, midway);
    f.game.tap(kTarget.x, kTarget.y);
    ASSERT_TRUE(f.waitForCatch(1.5));
    f.game.wait(0.3);
    EXPECT_LT((f.segment(1)->position() - kRodTip).length(), (kTarget - kRodTip).length() * 0.7f)
        << "the line stopped short of the target";
}

TEST(Catch, NothingIsCaughtOnceTheRetrieveHasStarted) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.game.tap(kTarget.x, kTarget.y);
    f.game.wait(1.53 + 2.0 / 60);  // the retrieve step has closed the catch window
    f.placeFish(5, f.segment(1)->position());
    EXPECT_FALSE(f.waitForCatch(0.5)) << "segment 1 still lies in the fish";
    f.placeFish(5, kNearRodTip);
    EXPECT_FALSE(f.waitForCatch(2.0)) << "nor when the hook comes home";
}

TEST(Catch, CastingReopensAfterTheCatchReset) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.placeFish(0, kNearRodTip);
    f.game.tap(kStraightDown.x, kStraightDown.y);
    ASSERT_TRUE(f.waitForCatch(1.0));
    f.game.wait(3.95 - 0.1);
    f.game.tap(kWater.x, kWater.y);
    f.game.wait(0.65);
    EXPECT_EQ(f.count("m_stick.mp3"), 1) << "only the catching cast: a touch during the catch is ignored";
    f.game.tap(kWater.x, kWater.y);
    f.game.wait(0.65);
    EXPECT_EQ(f.count("m_stick.mp3"), 2);
}

TEST(Catch, EachLevelFillsTheBarByItsCatchStep) {
    const float catchStep[9] = {20, 15, 12, 10, 6, 6, 5.3f, 5.3f, 5.3f};
    for (int n = 1; n <= 9; ++n) {
        LevelFixture f;
        f.openLevel(n);
        f.parkAllFish();
        f.quickCatch();
        f.quickCatch();
        EXPECT_FLOAT_EQ(f.bar("scoreBar")->percent(), 2 * catchStep[n - 1]) << "level " << n;
        EXPECT_EQ(f.coins(), 4) << "level " << n;
    }
}

TEST(FishSchool, AFishIsParkedOnlyWhileItWaitsOutsideTheDesign) {
    // Fish 0 of level 1: a 1 s wait at its start, a 15 s leg, a 4 s wait at
    // the far end, then back; a caught fish is parked again at its start.
    LevelFixture f;
    f.openLevel(1);
    struct Moment {
        double at;  // seconds since the level opened
        bool parked;
    };
    double now = 0;
    for (const Moment m : {Moment{0.1, true}, Moment{1.0, true}, Moment{1.3, false}, Moment{16.0, false},
                           Moment{16.4, true}, Moment{19.9, true}, Moment{20.5, false}}) {
        f.game.wait(m.at - now);
        now = m.at;
        EXPECT_EQ(f.fish(0)->parked(), m.parked) << "at " << m.at << " s, x " << f.fish(0)->position().x;
    }
}
