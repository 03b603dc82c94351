// The fishing level as built: the nine classes, the designs chosen in the
// preparation scenes, the parked popups and the endless strips of the sea.
#include <climits>

#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/text_label.h"
#include "levels/level_fixture.h"

using namespace levels_test;

namespace {

engine::Sprite* sprite(LevelFixture& f, const char* name) { return dynamic_cast<engine::Sprite*>(f.node(name)); }

}  // namespace

TEST(LevelScene, EveryLevelOpensByItsClassNameAndReplaysItself) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        LevelFixture f;
        f.openLevel(n);
        const std::string name = "Play" + std::to_string(n + 1);
        EXPECT_EQ(f.game.sceneClass(), name);
        EXPECT_EQ(f.game.bridgeWords(), std::vector<std::string>{"cacheSlot1"});
        f.game.wait(103);  // every level has run out of time and shown its failure popup
        ASSERT_TRUE(f.node("failPopup")->visible());
        f.sizeNodes();
        f.game.tap(628, 280);  // failure popup's replay button
        f.game.wait(0.1);
        EXPECT_EQ(f.game.sceneClass(), name);
        EXPECT_FALSE(f.node("failPopup")->visible()) << "a fresh scene of the same level";
        EXPECT_EQ(f.game.store().getInt("level", -1), -1) << "a replay writes nothing";
        // The new scene is built (and caches) while the old one is still leaving.
        EXPECT_EQ(f.game.bridgeWords().end()[-2], "cacheSlot1");
        EXPECT_EQ(f.game.bridgeWords().back(), "showSlot1");
    }
}

TEST(LevelScene, FirstRunShowsDesignOneAndNoCoins) {
    LevelFixture f;
    f.openLevel(1);
    EXPECT_EQ(sprite(f, "boat")->image(), "p2_boat_1.png");
    EXPECT_EQ(sprite(f, "boatTrim")->image(), "p2_boat_1_1.png");
    EXPECT_EQ(sprite(f, "rod")->image(), "p2_stick_1.png");
    EXPECT_EQ(sprite(f, "hookDesign")->image(), "p2_hook_1.png");
    EXPECT_EQ(dynamic_cast<engine::TextLabel*>(f.node("coinLabel"))->text(), "0");
}

TEST(LevelScene, CarriesTheDesignsChosenInThePreparationScenes) {
    LevelFixture f;
    f.game.store().setInt("boat", 5);
    f.game.store().setInt("stick", 9);
    f.game.store().setInt("hook", 3);
    f.openLevel(4);
    EXPECT_EQ(sprite(f, "boat")->image(), "p2_boat_6.png");
    EXPECT_EQ(sprite(f, "boatTrim")->image(), "p2_boat_1_6.png");
    EXPECT_EQ(sprite(f, "rod")->image(), "p2_stick_10.png");
    EXPECT_EQ(sprite(f, "hookDesign")->image(), "p2_hook_4.png");
    // The trim and the rod ride in the boat, the hook on segment 1.
    EXPECT_EQ(f.node("boatTrim")->parent(), f.node("boat"));
    EXPECT_EQ(f.node("rod")->parent(), f.node("boat"));
    EXPECT_EQ(f.node("hookDesign")->parent(), f.node("lineSegments[1]"));
}

// Design numbers no scene writes (an edited or damaged save) draw the free design 1.
TEST(LevelScene, DesignNumbersOutsideTheirListsDrawTheFreeDesign) {
    for (int value : {-1, 10, 99, INT_MAX, INT_MIN}) {
        LevelFixture f;
        f.game.store().setInt("boat", value == 10 ? 6 : value);
        f.game.store().setInt("stick", value);
        f.game.store().setInt("hook", value);
        f.openLevel(2);
        EXPECT_EQ(sprite(f, "boat")->image(), "p2_boat_1.png") << value;
        EXPECT_EQ(sprite(f, "boatTrim")->image(), "p2_boat_1_1.png") << value;
        EXPECT_EQ(sprite(f, "rod")->image(), "p2_stick_1.png") << value;
        EXPECT_EQ(sprite(f, "hookDesign")->image(), "p2_hook_1.png") << value;
        EXPECT_EQ(f.game.store().getInt("stick"), value) << "the stored value itself is left as it is";
    }
}

TEST(LevelScene, BubblesRiseOnlyUnderTheWater) {
    // The fish's bubble emitters ride with them, placed well off the fish until
    // a fish first turns; wherever an emitter stands above the water line the
    // bubble definition starts no bubble there, and bubbles pop at the line.
    constexpr float kWaterLine = 360;
    LevelFixture f;
    f.openLevel(1);
    int aboveSeen = 0, bubblingBelow = 0;
    for (int step = 0; step < 40; ++step) {
        f.game.wait(0.25);
        for (int i = 0; i < 10; ++i) {
            auto* bubbles = dynamic_cast<engine::ParticleSystem*>(f.node("fishBubbles[" + std::to_string(i) + "]"));
            ASSERT_NE(bubbles, nullptr);
            const float y = bubbles->sceneTransform().apply({0, 0}).y;
            if (y >= kWaterLine) {
                ++aboveSeen;
                EXPECT_EQ(bubbles->liveParticles(), 0u) << "fish " << i << " bubbles in the sky at y " << y;
            } else if (bubbles->liveParticles() > 0) {
                ++bubblingBelow;
            }
        }
    }
    EXPECT_GT(aboveSeen, 0) << "no emitter ever stood above the water: the test saw nothing";
    EXPECT_GT(bubblingBelow, 0) << "no fish ever bubbled";
}

TEST(LevelScene, PopupsWaitHiddenAboveTheScreen) {
    LevelFixture f;
    f.openLevel(1);
    for (const char* popup : {"failPopup", "winPopup"}) {
        SCOPED_TRACE(popup);
        EXPECT_FALSE(f.node(popup)->visible());
        EXPECT_EQ(f.node(popup)->position(), (engine::Vec2{548, 920}));
        EXPECT_EQ(f.node(popup)->zOrder(), 500);
    }
    EXPECT_EQ(f.node("failHomeButton")->position(), (engine::Vec2{468, 280}));
    EXPECT_EQ(f.node("winReplayButton")->position(), (engine::Vec2{628, 280}));
    EXPECT_FALSE(dynamic_cast<engine::ParticleSystem*>(f.node("doneParticles"))->emitting());
}

TEST(LevelScene, LineRestsOnTheRodTip) {
    LevelFixture f;
    f.openLevel(1);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(f.segment(k)->position(), kRodTip) << k;
    EXPECT_EQ(f.node("hookMarker")->position(), (engine::Vec2{396, 530}));
    EXPECT_FALSE(f.node("hookMarker")->visible());
    EXPECT_EQ(f.node("reelCircle")->position(), (engine::Vec2{408, 560}));
    LevelFixture later;
    later.openLevel(2);
    EXPECT_EQ(later.node("reelCircle")->position(), (engine::Vec2{408, 558}));
}

TEST(LevelScene, SeaStripsWrapWithoutAGap) {
    // Background A's first move takes 45 s, then both tiles loop every 90 s; the
    // tile that reaches -547 jumps to 1642 in the same frame.
    LevelFixture f;
    f.openLevel(1);
    engine::Node* a = f.node("backgroundA");
    engine::Node* b = f.node("backgroundB");
    engine::Node* waterA = f.node("frontWaterA");
    f.game.wait(10 - 1.0 / 60);
    EXPECT_LT(waterA->position().x, -540);
    f.game.frames(1);
    EXPECT_FLOAT_EQ(waterA->position().x, 1638) << "the front water wraps after its first 10 s";
    f.game.wait(35 - 1.0 / 60);
    EXPECT_LT(a->position().x, -546);
    f.game.frames(1);
    EXPECT_FLOAT_EQ(a->position().x, 1642);
    EXPECT_NEAR(b->position().x, 548, 0.01);
    f.game.wait(45);
    EXPECT_NEAR(a->position().x, 547.5, 0.05);
    EXPECT_FLOAT_EQ(b->position().x, 1642);
    EXPECT_EQ(f.node("backWaterA")->position(), (engine::Vec2{548, 320})) << "the back water stands still";
    EXPECT_EQ(f.node("backWaterB")->opacity(), 140);
}

TEST(LevelScene, BoatRocksForTheLevelsRockTime) {
    // Level 1 rocks 2.1 s each way, the others 2.0 s.
    for (auto [level, halfTime] : {std::pair{1, 2.1}, std::pair{2, 2.0}}) {
        LevelFixture f;
        f.openLevel(level);
        f.game.wait(halfTime);
        EXPECT_NEAR(f.node("boat")->rotation(), 0.5, 1e-4) << level;
        f.game.wait(halfTime);
        EXPECT_NEAR(f.node("boat")->rotation(), -0.5, 1e-4) << level;
    }
}
