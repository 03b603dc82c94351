// The level's feedback effects, drawn by nodes of their own: the splash, ring
// and float of a cast that lands; at a bite the float's dip, the fish's wiggling
// stand-in and the "+2" that lands on the coin counter; the stars and confetti
// of a win and the cat's sad face on a loss.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/text_label.h"
#include "levels/level_fixture.h"

using namespace levels_test;

namespace {

// A tap is answered 0.6 s later by the cast step; the hook lands 0.83 s after it.
constexpr double kLands = 0.6 + 0.83;

std::string text(LevelFixture& f, const char* name) { return dynamic_cast<engine::TextLabel*>(f.node(name))->text(); }

}  // namespace

TEST(FeedbackEffects, ACastThatLandsSplashesWhereTheHookLandsWithAFloatOnTheSurface) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    const double tapped = f.sceneTime();
    f.game.tap(kWater.x, kWater.y);
    f.waitUntil(tapped + kLands - 0.05);
    EXPECT_FALSE(f.node("fxRing")->visible());
    EXPECT_FALSE(f.node("fxFloat")->visible());

    f.waitUntil(tapped + kLands + 0.05);
    for (const char* splash : {"fxRing", "fxSplash"}) {
        EXPECT_TRUE(f.node(splash)->visible()) << splash;
        EXPECT_EQ(f.node(splash)->position(), kWater) << splash;
    }
    // The float rides where the straight line from the rod tip crosses the surface (y 397).
    const engine::Vec2 floatAt = f.node("fxFloat")->position();
    EXPECT_TRUE(f.node("fxFloat")->visible());
    EXPECT_NEAR(floatAt.x, kRodTip.x + (kWater.x - kRodTip.x) * (kRodTip.y - 397) / (kRodTip.y - kWater.y), 0.5);
    EXPECT_NEAR(floatAt.y, 397, 3.5);  // it bobs 3 units

    f.waitUntil(tapped + kLands + 0.9);  // the ring has faded, the line is on its way back
    EXPECT_FALSE(f.node("fxRing")->visible());
    EXPECT_FALSE(f.node("fxFloat")->visible());
}

TEST(FeedbackEffects, ABiteWigglesTheFishAndItsPlusTwoLandsOnTheCounter) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    EXPECT_EQ(text(f, "fxCoinCounterLabel"), "0");
    f.placeFish(0, kNearRodTip);
    f.game.tap(kStraightDown.x, kStraightDown.y);
    ASSERT_TRUE(f.waitForCatch(1.0));
    const double bitten = f.sceneTime();

    // The fish is met on the hook's way down: no landing follows.
    f.waitUntil(bitten + 1.0);
    EXPECT_FALSE(f.node("fxRing")->visible());

    // The fish's own picture gives way to its stand-in, which rocks.
    engine::Sprite* fish = f.fish(0);
    EXPECT_TRUE(fish->ownPictureHidden());
    engine::Node* standIn = fish->findByName("fxWiggle");
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->visible());
    const float before = standIn->rotation();
    f.game.frames(3);
    EXPECT_NE(standIn->rotation(), before);

    // The "+2" has flown into the counter, which now shows the new balance and bumps.
    f.waitUntil(bitten + 1.07);
    EXPECT_FALSE(f.node("fxPlusTwo")->visible());
    EXPECT_EQ(text(f, "fxCoinCounterLabel"), "2");
    EXPECT_GT(f.node("fxCoinCounter")->scaleX(), 1.0f);
    f.waitUntil(bitten + 1.5);
    EXPECT_EQ(f.node("fxCoinCounter")->scaleX(), 1.0f);

    // Let go 2.95 s after the catch, the fish draws itself again.
    f.waitUntil(bitten + 3.0);
    EXPECT_FALSE(fish->ownPictureHidden());
    EXPECT_FALSE(standIn->visible());
}

TEST(FeedbackEffects, AWinPopsTheStarsInOneByOneUnderFallingConfetti) {
    LevelFixture f;
    f.openLevel(1);
    f.parkAllFish();
    for (int i = 0; i < 4; ++i) f.quickCatch();
    f.placeFish(0, kNearRodTip);  // the fifth catch of 20: the next tick wins
    f.game.tap(kStraightDown.x, kStraightDown.y);
    ASSERT_TRUE(f.waitForCatch(1.0));
    EXPECT_FALSE(f.node("fxPopupShade")->visible()) << "nothing dims the level while it is played";
    while (!f.node("winPopup")->visible()) f.game.frames(1);
    const double shown = f.sceneTime();  // 1.0 s after the decision

    auto popped = [&f] {
        int n = 0;
        for (const char* star : {"fxWinStars[0]", "fxWinStars[1]", "fxWinStars[2]"}) n += f.node(star)->scaleX() > 0;
        return n;
    };
    EXPECT_EQ(popped(), 0);
    f.waitUntil(shown + 0.95);
    EXPECT_EQ(popped(), 1);
    f.waitUntil(shown + 1.3);
    EXPECT_EQ(popped(), 2);
    EXPECT_TRUE(f.node("fxConfetti[0]")->visible());
    f.waitUntil(shown + 1.65);
    EXPECT_EQ(popped(), 3);
    EXPECT_EQ(f.node("fxPopupShade")->opacity(), 255) << "the popup stands over the dimmed level";
    EXPECT_EQ(f.node("fxWinBurst")->opacity(), 255) << "in a burst of light";
    f.waitUntil(shown + 6.0);
    EXPECT_FALSE(f.node("fxConfetti[0]")->visible());
    EXPECT_FALSE(f.node("fxCatSadFace")->visible());
}

TEST(FeedbackEffects, ALossMakesTheCatSadAtOnce) {
    LevelFixture f;
    f.openLevel(1);
    EXPECT_FALSE(f.node("fxCatSadFace")->visible());
    f.waitUntil(49.9);
    EXPECT_FALSE(f.node("fxCatSadFace")->visible());
    f.waitUntil(50.1);  // level 1 without catches fails on its 50th tick
    EXPECT_TRUE(f.node("fxCatSadFace")->visible());
    EXPECT_TRUE(f.node("fxCatTear")->visible());
    EXPECT_EQ(f.node("fxWinStars[1]")->scaleX(), 0.0f);
    f.waitUntil(52.0);  // the popup has come in
    EXPECT_EQ(f.node("fxPopupShade")->opacity(), 255);
    EXPECT_EQ(f.node("fxWinBurst")->opacity(), 0) << "no burst of light for a loss";
}
