// The effect helpers of MyClass: looping bobs and pulses, tints, the blink in
// both forms, the particle bursts with their voices, the bridge shortcuts and
// the end-of-level popup entrance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/sprite.h"
#include "support/toolkit_scene.h"
#include "toolkit/my_class.h"

using namespace engine;
using testing_support::ToolkitScene;

namespace {

using Strings = std::vector<std::string>;

class MyClassEffects : public ToolkitScene {
protected:
    // The scene is already running when a test body begins, so an effect started there at once has
    // its time zero at scene time zero.
    MyClassEffects() { start(); }
    Node* addNode(Vec2 at) {
        auto* n = layer()->addChild(Node::make());
        n->setPosition(at);
        return n;
    }
};

// The default leg lasts 0.3 s and the slow one 0.5 s, giving laps of 0.6 s and 1 s. The height
// returns to its start after a lap, but the rotation ends it at -2, so just the first swing sets
// out from 0 degrees.
TEST_F(MyClassEffects, MovingBobsTenUnitsAndRocksBetweenPlusAndMinusTwoDegrees) {
    Node* quick = addNode({100, 100});
    Node* slow = addNode({300, 100});
    MyClass::Moving(quick);
    MyClass::Moving(slow, 0.5f);
    at(0.3);
    EXPECT_NEAR(quick->position().y, 110, 1e-3);
    EXPECT_FLOAT_EQ(quick->rotation(), 2);
    at(0.5);
    EXPECT_NEAR(slow->position().y, 110, 1e-3);
    EXPECT_FLOAT_EQ(slow->rotation(), 2);
    at(0.6);
    EXPECT_NEAR(quick->position().y, 100, 1e-3);
    EXPECT_FLOAT_EQ(quick->rotation(), -2);
    at(1.0);
    EXPECT_NEAR(slow->position().y, 100, 1e-3);
    EXPECT_FLOAT_EQ(slow->rotation(), -2);
    at(60.0);  // a hundred laps later the bob has not drifted
    // The tolerance is ten times wider than above, to leave room for float rounding summed over
    // 100 quick laps and 60 slow ones.
    EXPECT_NEAR(quick->position().y, 100, 1e-2);
    EXPECT_NEAR(slow->position().y, 100, 1e-2);
}

TEST_F(MyClassEffects, ScaleToPulsesBetweenItsTwoScales) {
    Node* standard = addNode({0, 0});
    Node* timed = addNode({0, 0});
    Node* custom = addNode({0, 0});
    // 0.5 is neither end of any of the pulses, so reaching 1.0 or 2.0 on the first leg shows that
    // the scales are absolute and not factors of the node's own scale.
    for (Node* n : {standard, timed, custom}) n->setScale(0.5f);
    MyClass::ScaleTo(standard);
    MyClass::ScaleTo(timed, 0.5f);
    MyClass::ScaleTo(custom, 0.4f, 2.0f, 3.0f);
    struct Sample {
        double t;
        Node* node;
        float scale;
    };
    // The three nodes share one clock, so their samples are merged in order of time; a new sample
    // belongs at its place in that order.
    for (auto s : {Sample{0.3, standard, 1.0f}, Sample{0.4, custom, 2.0f}, Sample{0.5, timed, 1.0f},
                   Sample{0.6, standard, 0.9f}, Sample{0.8, custom, 3.0f}, Sample{0.9, standard, 1.0f},
                   Sample{1.0, timed, 0.9f}, Sample{1.2, custom, 2.0f}}) {
        at(s.t);
        EXPECT_FLOAT_EQ(s.node->scaleX(), s.scale) << "at " << s.t;
        EXPECT_FLOAT_EQ(s.node->scaleY(), s.scale) << "at " << s.t;
    }
}

TEST_F(MyClassEffects, TintToDarkensInAFifthOfASecondAndTintOutRestores) {
    Node* n = addNode({0, 0});
    MyClass::TintTo(n);
    at(0.1);
    // Halfway from 255 to 128 is 191.5, which is expected to round up to 192.
    EXPECT_EQ(n->color(), (Color3{192, 192, 192}));
    at(0.2);
    EXPECT_EQ(n->color(), (Color3{128, 128, 128}));
    MyClass::TintOut(n);
    at(0.4);
    // TintOut started at 0.2 s, so its own fifth of a second ends here.
    EXPECT_EQ(n->color(), (Color3{255, 255, 255}));
    EXPECT_EQ(n->runningActions(), 0u);
}

// The blink's timeline in frames of a 96-frame (1.6 s) cycle: A for frames
// 0-11, B for 12-23, A for 24-83, B for 84-95.
bool secondPictureAt(std::uint64_t frame) {
    // Folds later cycles onto the first: frame 108 becomes 12 and shows B. The remainder is at
    // most 95, so the last span needs no upper bound.
    std::uint64_t f = frame % 96;
    return (f >= 12 && f < 24) || f >= 84;
}

TEST_F(MyClassEffects, BlinkWithPicturesFollowsItsTimelineFrameByFrame) {
    auto* eye = layer()->addChild(Sprite::make("t_small.png"));
    eye->setPosition(70, 80);
    eye->setScale(1.5f);
    MyClass::eyeOpenClose(eye, "t_small.png", "t_large.png");
    // Four full cycles, so that a timing error which adds up from lap to lap shows. ASSERT stops
    // at the first wrong frame instead of reporting hundreds.
    for (int frame = 1; frame <= 4 * 96; ++frame) {
        game.frames(1);
        bool closed = secondPictureAt(framesSinceStart());
        ASSERT_EQ(eye->image(), closed ? "t_large.png" : "t_small.png") << "frame " << frame;
        ASSERT_EQ(eye->contentSize(), closed ? (Size{200, 120}) : (Size{40, 30})) << "frame " << frame;
    }
    // The two pictures differ in size, 40 x 30 and 200 x 120, yet swapping them must leave the
    // node's place and its scale of 1.5 alone.
    EXPECT_EQ(eye->position(), (Vec2{70, 80}));
    EXPECT_FLOAT_EQ(eye->scaleX(), 1.5f);
}

TEST_F(MyClassEffects, BlinkWithVisibilityHidesWhereThePictureFormShowsTheFirstPicture) {
    auto* eye = layer()->addChild(Sprite::make("t_small.png"));
    MyClass::eyeOpenClose(eye);
    for (int frame = 1; frame <= 3 * 96; ++frame) {
        game.frames(1);
        // This form is visible in the B spans: hidden up to frame 11, shown for 12 to 23, hidden
        // again from 24.
        ASSERT_EQ(eye->visible(), secondPictureAt(framesSinceStart())) << "frame " << frame;
    }
    EXPECT_EQ(eye->image(), "t_small.png");
}

struct VoiceCase {
    int count;
    unsigned seed;
};

// gtest prints parameters through this operator; without it a failing case would be reported as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const VoiceCase& c) {
    return out << "count " << c.count << " seed " << c.seed;
}

class SparkingVoice : public ToolkitScene, public ::testing::WithParamInterface<VoiceCase> {};

// The voice is chosen by the first gameRandom() after the sparkle starts: r = gameRandom() % count,
// "m_random_<r+1>.mp3" when r is below 10. Exactly one number is drawn, none for a
// count below 1.
TEST_P(SparkingVoice, FirstDrawPicksTheVoice) {
    auto [count, seed] = GetParam();
    // Records the first two numbers that the seed yields, so that the voice can be predicted and
    // the draws counted afterwards.
    engine::seedGameRandom(seed);
    int first = engine::gameRandom();
    int second = engine::gameRandom();

    start();
    auto* sparks = addParticles();
    // Seeded again directly before the call, so that numbers drawn while the scene was being set
    // up cannot shift the sequence.
    engine::seedGameRandom(seed);
    MyClass::Sparking(sparks, count);
    game.frames(1);

    Strings expected{"m_sparking.mp3"};
    // The test for count comes first and short-circuits, which keeps 0 away from the modulo. With
    // count 12, a remainder of 9 gives m_random_10 and a remainder of 10 or 11 gives no voice.
    if (count >= 1 && first % count < 10) expected.push_back("m_random_" + std::to_string(first % count + 1) + ".mp3");
    EXPECT_EQ(game.audio().sounds, expected);
    // The next number reveals how many were used: the second if one was drawn, the first if none
    // was.
    EXPECT_EQ(engine::gameRandom(), count >= 1 ? second : first) << "numbers drawn";
    EXPECT_TRUE(sparks->emitting());
}

// Counts up to 10 always give a voice, 12 and 1000 can stay silent, and 0 and -4 must neither draw
// nor play one.
INSTANTIATE_TEST_SUITE_P(Counts, SparkingVoice,
                         ::testing::Values(VoiceCase{1, 7}, VoiceCase{1, 12345}, VoiceCase{3, 7}, VoiceCase{10, 7},
                                           VoiceCase{10, 99}, VoiceCase{12, 7}, VoiceCase{12, 11}, VoiceCase{1000, 7},
                                           VoiceCase{1000, 81}, VoiceCase{0, 7}, VoiceCase{-4, 7}));

TEST(SparkingVoiceSeeds, TheTableCoversBothAVoiceAndSilenceForLargeCounts) {
    // Guards the table above: with these seeds count 1000 gives a voice once and
    // silence once, and count 12 gives the tenth voice once and silence once.
    auto firstDraw = [](unsigned seed) {
        engine::seedGameRandom(seed);
        return engine::gameRandom();
    };
    // The seeds matter just for the numbers they yield. If the generator changes, these checks
    // fail and new seeds have to be picked for the table.
    EXPECT_LT(firstDraw(81) % 1000, 10);
    EXPECT_GE(firstDraw(7) % 1000, 10);
    EXPECT_EQ(firstDraw(7) % 12, 9);
    EXPECT_GE(firstDraw(11) % 12, 10);
}

TEST_F(MyClassEffects, CountOfOneAlwaysPlaysTheFirstVoice) {
    auto* sparks = addParticles();
    for (int i = 0; i < 20; ++i) {
        MyClass::Sparking(sparks, 1);
        // Longer than the one-second burst, so each call starts after the previous one has
        // finished. Any number modulo 1 is 0, hence the first voice on all 20 rounds.
        game.wait(1.1);
    }
    Strings once{"m_sparking.mp3", "m_random_1.mp3"};
    Strings expected;
    for (int i = 0; i < 20; ++i) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(game.audio().sounds, expected);
}

TEST_F(MyClassEffects, SparkingEmitsForOneSecondAndTheOneArgumentFormHasNoVoice) {
    auto* sparks = addParticles();
    MyClass::Sparking(sparks);
    at(1.0 / 60);
    EXPECT_TRUE(sparks->emitting());
    EXPECT_EQ(game.audio().sounds, Strings{"m_sparking.mp3"});
    at(1.0 - 1.0 / 60);
    EXPECT_TRUE(sparks->emitting());
    at(1.0);
    EXPECT_FALSE(sparks->emitting());
    // The action that timed the burst has ended with it, so repeated calls do not pile up actions
    // on the emitter.
    EXPECT_EQ(sparks->runningActions(), 0u);
}

TEST_F(MyClassEffects, TouchSparkEmitsForHalfASecondSilently) {
    auto* sparks = addParticles();
    MyClass::touchSpark(sparks);
    at(0.5 - 1.0 / 60);
    EXPECT_TRUE(sparks->emitting());
    at(0.5);
    EXPECT_FALSE(sparks->emitting());
    EXPECT_TRUE(game.audio().sounds.empty());
}

TEST_F(MyClassEffects, RateUsAndMoreGamesSendTheirBridgeWordsAndOpenTheirLinksPastTheGate) {
    MyClass::rateUs();
    MyClass::moreGames();
    EXPECT_EQ(game.bridgeWords(), (Strings{"rateUs", "moreGames"}));
    EXPECT_TRUE(game.urls().opened.empty());
    // The bridge words go out at once, but each link is held back until a gate is passed. Two
    // requests need two passes, each after a frame has run.
    for (int gate = 0; gate < 2; ++gate) {
        game.frames(1);
        EXPECT_TRUE(game.passGate());
    }
    EXPECT_EQ(game.urls().opened.size(), 2u);
}

// The label becomes the end of the test's name, where gtest accepts letters, digits and
// underscores, and it must differ between cases.
struct PopupCase {
    const char* label;
    Vec2 parkedAt;
};

class LevelComplete : public ToolkitScene, public ::testing::WithParamInterface<PopupCase> {};

// Half a second of sound and sparkle, then the popup grows from nothing while it
// flies to the centre, overshoots 15 units upward and settles, also when it
// already stood at the centre.
TEST_P(LevelComplete, PopupEntersAfterHalfASecondWithItsOvershoot) {
    start();
    auto* popup = layer()->addChild(Node::make());
    popup->setPosition(GetParam().parkedAt);
    popup->setVisible(false);
    auto* sparks = addParticles();
    // The sparks are already emitting before the call, so what the test observes is that they last
    // through the half second and are stopped at its end.
    sparks->restart();
    MyClass::levelComplete(popup, sparks);

    at(1.0 / 60);
    EXPECT_EQ(game.audio().sounds, Strings{"m_scene_done.mp3"});
    at(0.5 - 1.0 / 60);
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(sparks->emitting());
    EXPECT_FLOAT_EQ(popup->scaleX(), 1);
    at(0.5);
    EXPECT_FALSE(sparks->emitting());
    EXPECT_TRUE(popup->visible());
    EXPECT_FLOAT_EQ(popup->scaleX(), 0);
    // At 0.5 s the popup is shown at scale 0 but has not moved yet; the flight begins from where
    // it was parked.
    EXPECT_EQ(popup->position(), GetParam().parkedAt);

    at(0.5 + 0.4);
    EXPECT_NEAR(popup->scaleX(), 0.5, 1e-4);
    float peak = 0;
    while (framesSinceStart() < 200) {
        game.frames(1);
        peak = std::max(peak, popup->position().y);
        // Thirty frames are the half-second wait and 48 the 0.8 s flight, so the popup arrives at
        // frame 78. Twelve more, 0.2 s, bring it to the top of the overshoot at frame 90.
        if (framesSinceStart() == 30 + 48) {
            EXPECT_EQ(popup->position(), (Vec2{548, 320}));
            EXPECT_FLOAT_EQ(popup->scaleX(), 1);
        }
        if (framesSinceStart() == 30 + 48 + 12) {
            EXPECT_EQ(popup->position(), (Vec2{548, 335}));
        }
    }
    EXPECT_EQ(popup->position(), (Vec2{548, 320}));
    EXPECT_FLOAT_EQ(popup->scaleY(), 1);
    // A popup coming from 920 passes through heights above 335 on its way down, so its peak says
    // nothing about the overshoot. Starting from 320, the highest point is the overshoot itself.
    if (GetParam().parkedAt.y <= 335) {
        EXPECT_FLOAT_EQ(peak, 335);
    }
    EXPECT_EQ(game.audio().sounds, Strings{"m_scene_done.mp3"});
    EXPECT_EQ(popup->runningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Popups, LevelComplete,
                         ::testing::Values(PopupCase{"parkedAboveTheScreen", {548, 920}},
                                           PopupCase{"alreadyAtTheCentre", {548, 320}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
