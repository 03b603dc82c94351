// Timed actions: carry-over of unused time, relative and absolute actions,
// zero-length steps, and call steps that reach into the action machinery.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/node.h"
#include "support/blank_scene.h"

using namespace engine;
using testing_support::BlankScene;

namespace {

// Drives an action outside any scene with frames of one fixed size.
struct Driver {
    Node node;
    ActionPtr action;
    double clock = 0;
    bool done = false;

    explicit Driver(ActionPtr a) : action(std::move(a)) {
        if (action) action->start(node);
    }
    void advance(double seconds, double frame) {
        for (double t = 0; t + 1e-12 < seconds && !done; t += frame) {
            double dt = frame;
            done = action->step(node, dt);
            clock += frame;
        }
    }
};

class FrameSizes : public ::testing::TestWithParam<double> {};

// A 0.5 s move, a call and a fade: the call fires on the same tick of game time
// whatever the frame size, and the fade ends on time.
TEST_P(FrameSizes, SequenceTimingDoesNotDependOnFrameSize) {
    double frame = GetParam();
    double calledAt = -1;
    Driver d(nullptr);
    d.action =
        act::sequence(act::moveTo(0.5, {100, 0}), act::call([&] { calledAt = d.clock + frame; }), act::fadeOut(0.25));
    d.action->start(d.node);
    d.advance(0.75 + frame, frame);
    EXPECT_TRUE(d.done);
    EXPECT_EQ(d.node.position(), (Vec2{100, 0}));
    EXPECT_EQ(d.node.opacity(), 0);
    // The call fires in the frame in which 0.5 s is reached.
    EXPECT_NEAR(calledAt, std::ceil(0.5 / frame - 1e-9) * frame, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Actions, FrameSizes, ::testing::Values(1.0 / 60, 1.0 / 30, 0.1, 0.07, 0.5));

TEST(Actions, EndlessScrollLoopIsSeamlessAfterAnHour) {
    // Two tiles 1095 apart, moving left 1095 every 15 s, as the title backdrop does.
    Node front, back;
    front.setPosition(548, 0);
    back.setPosition(1643, 0);
    ActionPtr frontLoop =
        act::sequence(act::moveTo(7.5, {-547, 0}), act::call([] {}),
                      act::forever(act::sequence(act::moveTo(0, {1642, 0}), act::moveTo(15, {-547, 0}))));
    ActionPtr backLoop = act::forever(act::sequence(act::moveTo(15, {-547, 0}), act::moveTo(0, {1642, 0})));
    frontLoop->start(front);
    backLoop->start(back);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            double a = 1.0 / 60, b = 1.0 / 60;
            frontLoop->step(front, a);
            backLoop->step(back, b);
        }
    };
    step(60 * 20 + 17);
    Vec2 frontEarly = front.position(), backEarly = back.position();
    step(60 * 3600);  // 240 whole periods later
    EXPECT_NEAR(front.position().x, frontEarly.x, 0.01);
    EXPECT_NEAR(back.position().x, backEarly.x, 0.01);
    // And the front tile is exactly where its loop puts it: 12.5 s + 17 frames into the second lap.
    double t = (60 * 3620 + 17) / 60.0 - 7.5;
    double expected = 1642 - std::fmod(t, 15.0) / 15.0 * 2189;
    EXPECT_NEAR(front.position().x, expected, 0.05);
}

TEST(Actions, ZeroLengthStepsCompleteInTheFrameTheyStart) {
    int calls = 0;
    Driver d(act::sequence(act::moveTo(0, {5, 5}), act::call([&] { ++calls; }), act::rotateTo(0, 30),
                           act::call([&] { ++calls; })));
    d.advance(1.0 / 60, 1.0 / 60);
    EXPECT_TRUE(d.done);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d.node.rotation(), 30);
}

TEST(Actions, RepeatRunsExactlyNTimes) {
    int calls = 0;
    Driver d(act::repeat(3, act::sequence(act::wait(0.1), act::call([&] { ++calls; }))));
    d.advance(1, 1.0 / 60);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(d.done);
}

TEST(Actions, ForeverOfOnlyZeroLengthStepsRunsOncePerFrame) {
    int calls = 0;
    Driver d(act::forever(act::call([&] { ++calls; })));
    d.advance(10.0 / 60, 1.0 / 60);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(d.done);
}

struct RotateToCase {
    float from, to, halfway;
};

class RotateToShortWay : public ::testing::TestWithParam<RotateToCase> {};

TEST_P(RotateToShortWay, TurnsTheShortWayAndEndsOnTheTarget) {
    auto c = GetParam();
    Node n;
    n.setRotation(c.from);
    ActionPtr a = act::rotateTo(1, c.to);
    a->start(n);
    double half = 0.5;
    a->step(n, half);
    EXPECT_NEAR(n.rotation(), c.halfway, 1e-3);
    double rest = 0.5;
    EXPECT_TRUE(a->step(n, rest));
    EXPECT_EQ(n.rotation(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Actions, RotateToShortWay,
                         ::testing::Values(RotateToCase{0, 90, 45}, RotateToCase{350, 10, 360},
                                           RotateToCase{10, 350, 0}, RotateToCase{0, -20, -10},
                                           RotateToCase{720, 2, 721}, RotateToCase{-7, 7, 0}));

class ActionsInScene : public BlankScene {};

TEST_F(ActionsInScene, RelativeActionsOnOneNodeAddUp) {
    // The cat's ear: two twitch pairs started together turn it to -6 degrees.
    Node* ear = layer->addChild(Node::make());
    for (int i = 0; i < 2; ++i) {
        ear->run(act::forever(
            act::sequence(act::rotateBy(1, -3), act::rotateBy(1, 3), act::rotateBy(1, 3), act::rotateBy(1, -3))));
        ear->run(act::forever(act::sequence(act::moveBy(1, {0, 3}), act::moveBy(1, {0, -3}))));
    }
    game.wait(1);
    EXPECT_NEAR(ear->rotation(), -6, 1e-3);
    EXPECT_NEAR(ear->position().y, 6, 1e-3);
    game.wait(2);
    EXPECT_NEAR(ear->rotation(), 6, 1e-3);
    game.wait(98);  // a hundred seconds on, the same phase as at 1 s
    EXPECT_NEAR(ear->rotation(), -6, 1e-2);
}

TEST_F(ActionsInScene, LaterAbsoluteActionWinsWhileItRuns) {
    Node* boat = layer->addChild(Node::make());
    boat->run(act::forever(act::sequence(act::rotateTo(2, 1), act::rotateTo(2, -1))));
    game.wait(0.5);
    boat->run(act::sequence(act::rotateTo(0.3, 10), act::rotateTo(0.3, 0)));
    game.wait(0.3);
    EXPECT_NEAR(boat->rotation(), 10, 1e-3);
    game.wait(0.3);
    EXPECT_NEAR(boat->rotation(), 0, 1e-3);
    game.wait(0.5);  // the rock goes on from where it was left
    EXPECT_GT(boat->rotation(), 0);
}

TEST_F(ActionsInScene, ActionStartedDuringAFrameFirstAdvancesNextFrame) {
    Node* a = layer->addChild(Node::make());
    Node* b = layer->addChild(Node::make());
    a->run(act::sequence(act::wait(0.1), act::call([b] { b->run(act::moveBy(1.0, {60, 0})); })));
    game.frames(6);  // the call runs in frame 6
    EXPECT_EQ(b->position().x, 0);
    game.frames(1);
    EXPECT_NEAR(b->position().x, 1, 1e-4);
}

// The step an action opens with reads its start values when the action is run,
// however deeply it sits in sequences and repeats; setting the property right
// after `run` (as the title's pulsing buttons do) changes only what shows until
// the first advance, one frame later.
struct StartValueCase {
    const char* label;
    ActionPtr (*make)();
};

class StartValueWhenRun : public BlankScene, public ::testing::WithParamInterface<StartValueCase> {};

TEST_P(StartValueWhenRun, OpeningStepStartsFromTheValueAtRun) {
    Node* n = layer->addChild(Node::make());
    n->run(GetParam().make());
    n->setScale(0.5f);
    EXPECT_EQ(n->scaleX(), 0.5f);  // nothing advances in the frame the action was run
    game.frames(1);
    EXPECT_NEAR(n->scaleX(), 1 + 1.0 / 60, 1e-5);  // on its way from 1 to 2 over one second
    game.frames(29);
    EXPECT_NEAR(n->scaleX(), 1.5, 1e-5);
    EXPECT_NEAR(n->scaleY(), 1.5, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, StartValueWhenRun,
    ::testing::Values(
        StartValueCase{"plain", [] { return act::scaleTo(1, 2.0f); }},
        StartValueCase{"sequenceFirstStep", [] { return act::sequence(act::scaleTo(1, 2.0f), act::scaleTo(1, 1.0f)); }},
        StartValueCase{"repeatFirstStep", [] { return act::repeat(3, act::scaleTo(1, 2.0f)); }},
        StartValueCase{"foreverOfSequence",
                       [] { return act::forever(act::sequence(act::scaleTo(1, 2.0f), act::scaleTo(1, 1.0f))); }},
        StartValueCase{"nested",
                       [] {
                           return act::sequence(act::repeat(2, act::sequence(act::scaleTo(1, 2.0f), act::wait(1))),
                                                act::call([] {}));
                       }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionsInScene, LaterStepsAndIterationsStartFromTheValueWhenTheyBegin) {
    Node* n = layer->addChild(Node::make());
    n->run(act::sequence(act::wait(0.5), act::scaleTo(0.5, 2.0f)));
    n->setScale(0.5f);
    game.wait(0.75);
    EXPECT_NEAR(n->scaleX(), 1.25, 1e-4);  // from 0.5, set before the step began

    Node* m = layer->addChild(Node::make());
    m->run(act::repeat(2, act::sequence(act::scaleTo(0.5, 2.0f), act::call([m] { m->setScale(3); }))));
    game.wait(0.75);
    EXPECT_NEAR(m->scaleX(), 2.5, 1e-4);  // the second pass runs from 3, where the first left it
}

TEST_F(ActionsInScene, CallStepMayStopItsOwnNodeAndStartNewActions) {
    Node* n = layer->addChild(Node::make());
    int after = 0;
    n->run(act::sequence(act::wait(0.1), act::call([n] {
                             n->stopAllActions();
                             n->run(act::moveTo(0.5, {50, 0}));
                         }),
                         act::call([&after] { ++after; })));
    n->run(act::forever(act::rotateBy(1, 90)));
    game.wait(0.1);
    EXPECT_EQ(after, 0);  // the rest of the stopped sequence never runs
    EXPECT_EQ(n->runningActions(), 1u);
    game.wait(0.5);
    EXPECT_EQ(n->position().x, 50);
    EXPECT_EQ(n->runningActions(), 0u);
}

TEST_F(ActionsInScene, CleanupStopsActionsAndCallbacksOfTheWholeSubtree) {
    Node* parent = layer->addChild(Node::make());
    Node* child = parent->addChild(Node::make());
    int ticks = 0;
    child->run(act::forever(act::moveBy(1, {1, 0})));
    parent->schedule(0.2, [&](float) { ++ticks; });
    game.wait(1);
    parent->cleanup();
    float x = child->position().x;
    game.wait(1);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(child->position().x, x);
}

}  // namespace
