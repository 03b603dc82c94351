// The frame loop: interval callbacks counted in frames, the order of actions and
// callbacks within a frame, and the loop stopping in the background.
#include <gtest/gtest.h>

#include "support/blank_scene.h"

using namespace engine;
using testing_support::BlankScene;

namespace {

class FrameLoop : public BlankScene {};

TEST_F(FrameLoop, IntervalCallbacksFireEveryTwelfthFrameWithoutDrift) {
    std::vector<std::uint64_t> frames;
    std::uint64_t start = game.runtime().frameNumber();
    layer->schedule(0.2, [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.2f);
        frames.push_back(game.runtime().frameNumber() - start);
    });
    game.frames(12 * 5000);
    ASSERT_EQ(frames.size(), 5000u);
    for (std::size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(frames[i], 12 * (i + 1));
}

TEST_F(FrameLoop, ActionsAdvanceBeforeCallbacksInSchedulingOrder) {
    std::vector<std::string> log;
    Node* n = layer->addChild(Node::make());
    layer->schedule(0.2, [&](float) { log.push_back("first"); });
    layer->schedule(0.2, [&](float) { log.push_back("second"); });
    n->run(act::sequence(act::wait(0.2), act::call([&] { log.push_back("action"); })));
    game.wait(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "first", "second"}));
}

TEST_F(FrameLoop, CallbackMayUnscheduleEverything) {
    int calls = 0;
    layer->schedule(0.1, [&](float) {
        ++calls;
        layer->unscheduleAll();
    });
    layer->schedule(0.1, [&](float) { ++calls; });
    game.wait(1);
    EXPECT_EQ(calls, 1);
}

// A frame visits only the subtrees that hold callbacks; a node's callbacks go
// with it when it is moved, added later or taken out of the tree.
TEST_F(FrameLoop, CallbacksFollowTheirNodeThroughTheTree) {
    int deep = 0, added = 0;
    Node* parent = layer->addChild(Node::make());
    Node* child = parent->addChild(Node::make());
    child->schedule(0.1, [&](float) { ++deep; });
    auto later = Node::make();
    later->schedule(0.1, [&](float) { ++added; });
    game.wait(0.1);
    EXPECT_EQ(deep, 1);
    child->setZOrder(5);
    Node* laterNode = parent->addChild(std::move(later));
    game.wait(0.1);
    EXPECT_EQ(deep, 2);
    EXPECT_EQ(added, 1);
    child->unscheduleAll();
    game.wait(0.1);
    EXPECT_EQ(deep, 2);
    EXPECT_EQ(added, 2);
    laterNode->removeFromParent();
    child->schedule(0.1, [&](float) { ++deep; });
    game.wait(0.1);
    EXPECT_EQ(deep, 3);
    EXPECT_EQ(added, 2);
}

TEST_F(FrameLoop, BackgroundFreezesGameTimeAndEverythingResumesWhereItStood) {
    Node* n = layer->addChild(Node::make());
    n->run(act::moveTo(1, {60, 0}));
    game.wait(0.5);
    game.runtime().stopLoop();
    game.wait(10);
    EXPECT_NEAR(game.runtime().time(), 0.5, 1e-9);
    EXPECT_NEAR(n->position().x, 30, 1e-3);
    game.runtime().startLoop();
    game.wait(0.5);
    EXPECT_EQ(n->position().x, 60);
}

}  // namespace
