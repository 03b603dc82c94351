// The first-time hand of level 1: it shows 3 s after the level opens in a save
// where no level has been won and no cast was made, takes no touches, goes at
// the first cast, and never shows again once a level has been won.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/level_fixture.h"

using namespace levels_test;

namespace {

constexpr engine::Vec2 kSky{548, 600};

bool handShown(LevelFixture& f) {
    engine::Node* hand = f.game.node("castHint");
    return hand && hand->visibleInTree();
}

TEST(CastHint, ShowsThreeSecondsAfterANewSavesLevelOneOpensAndGoesAtTheFirstCast) {
    LevelFixture f;
    f.openLevel(1);
    f.waitUntil(3.0 - 1.0 / 60);
    EXPECT_FALSE(handShown(f));
    f.waitUntil(3.0);
    ASSERT_TRUE(handShown(f));
    const engine::Vec2 at = f.game.node("castHint")->position();

    f.game.tap(kSky.x, kSky.y);  // not the water: no cast, the hand stays
    f.game.wait(2);
    EXPECT_TRUE(handShown(f));

    // A tap right on the hand reaches the water below it and casts.
    f.game.tap(at.x, at.y);
    f.game.frames(1);
    EXPECT_FALSE(handShown(f));
    f.game.wait(0.7);
    EXPECT_EQ(f.count("m_stick.mp3"), 1);
    f.game.wait(20);
    EXPECT_FALSE(handShown(f));
}

TEST(CastHint, ACastWithinThreeSecondsMeansNoHandAtAll) {
    LevelFixture f;
    f.openLevel(1);
    f.waitUntil(2.9);
    f.game.tap(kWater.x, kWater.y);
    f.waitUntil(30);
    EXPECT_FALSE(handShown(f));
}

TEST(CastHint, NeverInOtherLevelsNorInASaveWhereALevelWasWon) {
    struct Case {
        const char* label;
        int level;
        const char* intKey;
        const char* boolKey;
    };
    for (const Case& c : {Case{"level 2", 2, nullptr, nullptr}, Case{"level 9", 9, nullptr, nullptr},
                          Case{"won before", 1, nullptr, "levelWon"}, Case{"map moved on", 1, "level", nullptr}}) {
        LevelFixture f;
        if (c.intKey) f.game.store().setInt(c.intKey, 1);
        if (c.boolKey) f.game.store().setBool(c.boolKey, true);
        f.openLevel(c.level);
        f.waitUntil(10);
        EXPECT_FALSE(handShown(f)) << c.label;
    }
}

// Winning level 1 marks the save; replaying it then shows no hand, and the
// level played the same way with and without the hand sounds and pays the same.
struct Played {
    std::vector<std::string> sounds;
    int coins;
};

Played winLevelOne(bool wonBefore) {
    LevelFixture f;
    if (wonBefore) f.game.store().setBool("levelWon", true);
    f.openLevel(1);
    f.parkAllFish();
    f.waitUntil(4);
    EXPECT_EQ(handShown(f), !wonBefore);
    for (int i = 0; i < 5; ++i) f.quickCatch();
    f.game.wait(3);
    EXPECT_TRUE(f.node("winPopup")->visible());
    EXPECT_TRUE(f.game.store().getBool("levelWon"));
    Played played{f.game.audio().sounds, f.coins()};
    EXPECT_TRUE(f.game.open("Play2"));
    f.game.wait(10);
    EXPECT_FALSE(handShown(f)) << "the replay after a win";
    return played;
}

TEST(CastHint, AWinMarksTheSaveAndTheHandChangesNothingElse) {
    Played helped = winLevelOne(false), unhelped = winLevelOne(true);
    EXPECT_EQ(helped.sounds, unhelped.sounds);
    EXPECT_EQ(helped.coins, unhelped.coins);
    EXPECT_EQ(helped.coins, 10);
}

}  // namespace
