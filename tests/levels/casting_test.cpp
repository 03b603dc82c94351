// Casting and reeling: which touches cast, the line's angle and shape, the swing
// of the boat, rod, arm and reel circle, the reel-in and when the next cast is
// accepted.
#include <cmath>

#include <gtest/gtest.h>

#include "levels/level_fixture.h"

using namespace levels_test;

namespace {

// A cast is seen by its sound, played by the cast step 0.6 s after the touch.
bool casts(LevelFixture& f, float x, float y) {
    int before = f.count("m_stick.mp3");
    f.game.tap(x, y);
    f.game.wait(0.65);
    return f.count("m_stick.mp3") == before + 1;
}

}  // namespace

TEST(Casting, OnlyTouchesStrictlyInsideTheWaterCast) {
    struct Case {
        float x, y;
        bool casts;
    };
    const Case cases[] = {
        {88, 200, false},  {1008, 200, false},  {500, 60, false},  {500, 420, false},
        {88.5, 200, true}, {1007.5, 200, true}, {500, 60.5, true}, {500, 419.5, true},
        {500, 500, false}, {50, 30, false},     {393, 600, false}, {1050, 300, false},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        f.openLevel(1);
        EXPECT_EQ(casts(f, c.x, c.y), c.casts) << c.x << ", " << c.y;
    }
}

TEST(Casting, LineAngleFollowsTheTarget) {
    struct Case {
        float x, y;
        float low, high;
    };
    // The angle uses 180 / 3.14 for a degree, so straight down gives
    // 180 * pi / 3.14 + 180 = 360.0913 rather than 360.
    const Case cases[] = {
        {393, 200, 360.09, 360.093},  // straight below the rod tip
        {89, 100, 0, 90},             // lower left: leaning left
        {1000, 100, 270, 360},        // lower right
    };
    for (const Case& c : cases) {
        LevelFixture f;
        f.openLevel(1);
        f.parkAllFish();
        f.game.tap(c.x, c.y);
        f.game.wait(1.5);
        for (int k : {0, 1, 15, 29}) {
            EXPECT_GE(f.segment(k)->rotation(), c.low) << c.x << ", " << c.y << " segment " << k;
            EXPECT_LE(f.segment(k)->rotation(), c.high) << c.x << ", " << c.y << " segment " << k;
        }
        EXPECT_FLOAT_EQ(f.node("hookMarker")->rotation(), f.segment(1)->rotation());
    }
}

TEST(Casting, LineFreezesStrungOutWhenSegmentOneArrives) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    const engine::Vec2 target{700, 200};
    f.game.tap(target.x, target.y);
    f.game.wait(0.6 + 0.83 + 0.05);
    EXPECT_EQ(f.segment(1)->position(), target);
    EXPECT_EQ(f.segment(0)->position(), kRodTip) << "segment 0 only launches the others";
    EXPECT_EQ(f.node("hookMarker")->position(), target);
    // Segment k stands (0.83 - 0.03 k) / 0.8 of the way out: evenly spaced,
    // nearer the tip the later it left; the last few never left. Each launch
    // starts on the frame after its call, so allow two frames of flight.
    const float full = (target - kRodTip).length();
    int onTheLine = 0;
    float previous = full + 1;
    for (int k = 1; k < 30; ++k) {
        const float out = (f.segment(k)->position() - kRodTip).length();
        if (out > 0) ++onTheLine;
        EXPECT_LE(out, previous) << k;
        previous = out;
        EXPECT_NEAR(out / full, std::max(0.0, (0.83 - 0.03 * k) / 0.8), 2.0 / 60 / 0.8) << k;
    }
    EXPECT_NEAR(onTheLine, 27, 1);
    // The frozen line stays put until the retrieve step.
    const engine::Vec2 middle = f.segment(10)->position();
    f.game.wait(0.05);
    EXPECT_EQ(f.segment(10)->position(), middle);
}

TEST(Casting, TouchSwingsBoatRodArmReelAndLine) {
    LevelFixture f;
    f.openLevel(1);
    f.game.tap(600, 200);
    f.game.wait(0.2);
    EXPECT_NEAR(f.node("boat")->rotation(), 5, 0.6) << "the swing on top of the endless rock";
    EXPECT_NEAR(f.node("rod")->rotation(), 2, 1e-3);
    EXPECT_NEAR(f.node("catArmRight")->rotation(), -15, 1e-3);
    EXPECT_EQ(f.node("reelCircle")->position(), (engine::Vec2{416, 565}));
    EXPECT_EQ(f.segment(7)->position(), (engine::Vec2{405, 575}));
    f.game.wait(0.1);
    EXPECT_EQ(f.node("reelCircle")->position(), (engine::Vec2{408, 560}));
    EXPECT_EQ(f.segment(7)->position(), kRodTip);
    f.game.wait(0.3);
    EXPECT_NEAR(f.node("rod")->rotation(), 0, 1e-3);
    EXPECT_NEAR(f.node("catArmRight")->rotation(), 0, 1e-3);

    // Levels 2 to 9 pull the line back to (10, 10) and set the reel circle to (15, -4).
    LevelFixture later;
    later.openLevel(3);
    later.game.tap(600, 200);
    later.game.wait(0.2);
    EXPECT_EQ(later.segment(7)->position(), (engine::Vec2{403, 575}));
    later.game.wait(0.1);
    EXPECT_EQ(later.node("reelCircle")->position(), (engine::Vec2{408, 561}));
}

TEST(Casting, ReelInBringsTheLineHomeStraight) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.game.tap(700, 200);
    f.game.wait(1.53 + 0.6 + 0.7 + 0.2 + 0.25);
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(f.segment(k)->position(), kRodTip) << k;
        EXPECT_FLOAT_EQ(f.segment(k)->rotation(), 0) << k;
    }
    EXPECT_EQ(f.node("hookMarker")->position(), kRodTip);
}

TEST(Casting, NextCastIsAcceptedAfterThreePointFiveThreeSeconds) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.game.tap(700, 200);
    f.game.wait(3.53 - 0.1);
    f.game.tap(600, 200);  // ignored: the line is still coming in
    f.game.wait(0.1 + 2.0 / 60);
    EXPECT_EQ(f.count("m_stick.mp3"), 1);
    f.game.tap(600, 200);
    f.game.wait(0.65);
    EXPECT_EQ(f.count("m_stick.mp3"), 2);
    EXPECT_EQ(f.segment(1)->rotation(), f.node("hookMarker")->rotation());
}

TEST(Casting, TouchesDuringACastAreIgnored) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    f.game.tap(700, 200);
    // Taps while rocking, flying, waiting at the target and reeling in (3.4 s in).
    for (double gap : {0.1, 0.5, 0.6, 0.8, 1.4}) {
        f.game.wait(gap);
        f.game.tap(300, 300);
    }
    f.game.wait(0.1);
    EXPECT_EQ(f.count("m_stick.mp3"), 1);
    EXPECT_EQ(f.segment(1)->position(), kRodTip);
}
