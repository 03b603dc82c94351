// What the three preparation scenes share: the back key, the collection of
// pending credit, the ambient fish, the water scroll and a design list that
// answers the finger as it lands.
#include <string>

#include "preparation/prep_driver.h"

namespace {

struct SceneCase {
    const char* scene;
    int fishZ;
    const char* firstDesign;  // the boat list counts from 1, the rod and hook lists from 0
    const char* flyer;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

class PreparationSceneTest : public ::testing::TestWithParam<SceneCase>, public prep_test::PrepDriver {};

TEST_P(PreparationSceneTest, BackTwiceWithinTheFadeLeavesForHomeOnce) {
    open(GetParam().scene);
    sounds();
    game.back();
    game.back();
    game.wait(0.5);
    game.back();
    game.wait(0.7);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"m_click.mp3", "<stop all>"}));
}

TEST_P(PreparationSceneTest, PendingCreditReachesTheBalanceWithinATick) {
    open(GetParam().scene, {{"coin", 40}, {"COINS", 100}});
    game.wait(0.2);
    EXPECT_EQ(key("coin"), 140);
    EXPECT_EQ(key("COINS"), 0);
    EXPECT_EQ(text("coinLabel"), "140");
}

TEST_P(PreparationSceneTest, FishSwimFifteenSecondLegsAtTheHeightOfTheirStartingTick) {
    open(GetParam().scene);  // one frame has run
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(node("fish[" + std::to_string(n) + "]")->zOrder(), GetParam().fishZ);
    engine::Node* fish1 = node("fish[1]");
    engine::Node* fish2 = node("fish[2]");
    game.wait(0.2 - 1.0 / 60);  // the first tick starts every fish
    game.frames(1);
    // Fish 2 waits 3 s before it turns and sets off (fish 1 waits 1 s).
    game.wait(1.05);
    EXPECT_TRUE(fish1->flipX());
    EXPECT_FALSE(fish2->flipX());
    game.wait(2.0);
    EXPECT_TRUE(fish2->flipX());
    EXPECT_EQ(node("fishBubbles[2]")->position(), (engine::Vec2{98, 50}));
    // Fish 1 set off at 1.2 s on a 15 s leg to x 1348.
    game.wait(16.1 - game.runtime().time());
    EXPECT_LT(fish1->position().x, 1348);
    game.wait(0.2);
    EXPECT_FLOAT_EQ(fish1->position().x, 1348);
    const float height = fish1->position().y;
    EXPECT_GE(height, 40);
    EXPECT_LT(height, 300);
    game.wait(18.3 - game.runtime().time());  // fish 2's first leg has ended
    EXPECT_FLOAT_EQ(fish2->position().y, height) << "all fish took the first tick's height";
}

TEST_P(PreparationSceneTest, TheWaterTilesDriftLeftAndWrap) {
    open(GetParam().scene);
    engine::Node* front = node("waterFront");
    engine::Node* back = node("waterBack");
    EXPECT_TRUE(back->flipX());
    // About 61 units a second: within 0.1 s of a wrap a tile is within 10 units of the edge.
    game.wait(17.9);
    EXPECT_NEAR(front->position().x, -547, 10);
    EXPECT_NEAR(back->position().x, 1638 - 2185 / 2.0, 10);
    game.wait(0.2);
    EXPECT_NEAR(front->position().x, 1638, 10) << "the front tile wrapped to the right";
    game.wait(17.8);
    EXPECT_NEAR(back->position().x, -547, 10);
    game.wait(0.2);
    EXPECT_NEAR(back->position().x, 1638, 10) << "the back tile wrapped to the right";
    EXPECT_NEAR(front->position().x, 1638 - 2185 / 2.0, 10);
}

TEST_P(PreparationSceneTest, TheListOpensAndADesignFliesAsTheFingerLands) {
    open(GetParam().scene);
    sounds();
    engine::Vec2 at = centre("listButton");
    game.down(at.x, at.y);
    EXPECT_TRUE(shown(GetParam().firstDesign)) << "the list opened before the finger lifted";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"m_click.mp3"}));
    game.up(at.x, at.y);
    game.wait(0.6);
    at = centre(GetParam().firstDesign);
    game.down(at.x, at.y);
    game.frames(1);
    engine::Node* flyer = node(GetParam().flyer);
    EXPECT_TRUE(shown(GetParam().flyer));
    EXPECT_GT(flyer->scaleX(), 0) << "the free design took off before the finger lifted";
    EXPECT_LT(flyer->scaleX(), 0.1f);
    EXPECT_TRUE(contains(sounds(), "m_click.mp3"));
    game.up(at.x, at.y);
}

INSTANTIATE_TEST_SUITE_P(BoatRodHook, PreparationSceneTest,
                         ::testing::Values(SceneCase{"Play1", 5, "designButtons[1]", "flyingBoat"},
                                           SceneCase{"Play1a", 3, "designButtons[0]", "flyingRod"},
                                           SceneCase{"Play1b", 3, "designButtons[0]", "flyingHook"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
