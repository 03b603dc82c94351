// The panel swap and the notification badge of MyClass.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sprite.h"
#include "support/toolkit_scene.h"
#include "toolkit/my_class.h"

using namespace engine;
using testing_support::ToolkitScene;

namespace {

// Both panels start at the design centre, so the later positions the tests check come from the
// calls under test.
class PanelSwap : public ToolkitScene {
protected:
    PanelSwap() {
        start();
        incoming = layer()->addChild(Node::make());
        outgoing = layer()->addChild(Node::make());
        for (Node* n : {incoming, outgoing}) n->setPosition(548, 320);
    }
    Node* incoming;
    Node* outgoing;
};

// The incoming panel restarts above the screen even when it already stood at
// the centre; the outgoing one falls 1000 units while shrinking and ends hidden.
TEST_F(PanelSwap, OnePanelDropsInWhileTheOtherFallsOut) {
    MyClass::miniGameBtn(incoming, outgoing);
    EXPECT_EQ(incoming->position(), (Vec2{548, 1320}));
    EXPECT_FLOAT_EQ(incoming->scaleX(), 0);
    EXPECT_TRUE(incoming->visible());
    // Halfway through the 0.6 s travel each panel has covered 500 of its 1000 units: 1320 - 500 =
    // 820 and 320 - 500 = -180.
    at(0.3);
    EXPECT_NEAR(incoming->position().y, 820, 1e-3);
    EXPECT_NEAR(outgoing->position().y, -180, 1e-3);
    EXPECT_NEAR(outgoing->scaleX(), 0.5, 1e-4);
    EXPECT_TRUE(outgoing->visible());
    at(0.6);
    EXPECT_EQ(incoming->position(), (Vec2{548, 320}));
    EXPECT_FLOAT_EQ(incoming->scaleX(), 1);
    EXPECT_NEAR(outgoing->position().y, -680, 1e-3);
    EXPECT_FLOAT_EQ(outgoing->scaleX(), 0);
    EXPECT_FALSE(outgoing->visible());
    // The incoming panel peaks 15 units above the centre 0.2 s after arriving, then takes another
    // 0.2 s to settle.
    at(0.8);
    EXPECT_EQ(incoming->position(), (Vec2{548, 335}));
    at(1.0);
    EXPECT_EQ(incoming->position(), (Vec2{548, 320}));
    EXPECT_TRUE(game.audio().sounds.empty());
    EXPECT_EQ(incoming->runningActions() + outgoing->runningActions(), 0u);
}

// The swap leaves the panel hidden at scale 0, so the entrance has to restore visibility and scale
// as well as position. buyCoins runs for 0.6 + 0.2 + 0.2 = 1.0 s, so started at 1.0 it ends at
// 2.0.
TEST_F(PanelSwap, ALaterEntranceBringsTheFallenPanelBack) {
    MyClass::miniGameBtn(incoming, outgoing);
    at(1.0);
    MyClass::buyCoins(outgoing);
    EXPECT_EQ(outgoing->position(), (Vec2{548, -680}));
    EXPECT_TRUE(outgoing->visible());
    at(2.0);
    EXPECT_EQ(outgoing->position(), (Vec2{548, 320}));
    EXPECT_FLOAT_EQ(outgoing->scaleX(), 1);
}

struct BadgeCase {
    std::optional<int> mode;  // "gameMode" in the store, absent when empty
    const char* picture;
    int pulsing;  // node 1 to 5 that pulses, 0 for none
};

// GoogleTest prints the parameter through this operator, so a failing case names its mode.
std::ostream& operator<<(std::ostream& out, const BadgeCase& c) {
    return out << "gameMode " << (c.mode ? std::to_string(*c.mode) : std::string("absent"));
}

class Badge : public ToolkitScene, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(Badge, PictureFollowsTheGameModeAndOneNodePulses) {
    auto c = GetParam();
    // With no mode the key stays unset, and the expected result is the same as for mode 1.
    if (c.mode) game.store().setInt("gameMode", *c.mode);
    start();
    auto* badge = layer()->addChild(Sprite::make("t_small.png"));
    Node* nodes[5];
    for (Node*& n : nodes) n = layer()->addChild(Node::make());
    MyClass::setNotification(badge, nodes[0], nodes[1], nodes[2], nodes[3], nodes[4]);
    EXPECT_EQ(badge->image(), c.picture);

    struct Sample {
        double t;
        float pulse, badge;
    };
    // The node samples fit a 0.4 s pulse: 30.2 s is 75.5 periods, a peak again, which shows that
    // it keeps repeating. The badge's dip to 0.9 is sampled at 1.2 s.
    for (auto s : {Sample{0.2, 1.3f, 1}, Sample{0.4, 1, 1}, Sample{1.0, 1.3f, 1}, Sample{1.2, 1, 0.9f},
                   Sample{1.4, 1.3f, 1}, Sample{30.2, 1.3f, 1}}) {
        at(s.t);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(nodes[i]->scaleX(), i + 1 == c.pulsing ? s.pulse : 1.0f, 1e-4)
                << "node " << i + 1 << " at " << s.t;
        EXPECT_NEAR(badge->scaleX(), c.pulsing ? s.badge : 1.0f, 1e-4) << "badge at " << s.t;
    }
    // The dip is finite: by 30.2 s the badge has no action left, while the chosen node still
    // pulses.
    EXPECT_EQ(badge->runningActions(), 0u);
}

// Modes 1 to 6 each pulse a node, with 1 and 3 sharing node 2. Modes 0, 7 and -2 fall outside that
// range: the picture name still follows the number, but nothing moves.
INSTANTIATE_TEST_SUITE_P(MyClass, Badge,
                         ::testing::Values(BadgeCase{std::nullopt, "c_note_1.png", 2}, BadgeCase{1, "c_note_1.png", 2},
                                           BadgeCase{2, "c_note_2.png", 3}, BadgeCase{3, "c_note_3.png", 2},
                                           BadgeCase{4, "c_note_4.png", 1}, BadgeCase{5, "c_note_5.png", 5},
                                           BadgeCase{6, "c_note_6.png", 4}, BadgeCase{0, "c_note_0.png", 0},
                                           BadgeCase{7, "c_note_7.png", 0}, BadgeCase{-2, "c_note_-2.png", 0}));

}  // namespace
