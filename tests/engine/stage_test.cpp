// The scene manager: when changes take effect, transitions, push and pop.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/bare_game.h"
#include "support/blank_scene.h"

using namespace engine;

namespace {

struct Counting : Layer {
    static inline int built = 0, alive = 0;
    Counting() { ++alive; }
    ~Counting() override { --alive; }
    bool build() override {
        ++built;
        ticks = 0;
        schedule(1.0 / 60, [this](float) { ++ticks; });
        return Layer::build();
    }
    const char* className() const override { return "Counting"; }
    int ticks = 0;
};

struct Failing : Layer {
    bool build() override { return false; }
};

class StageTest : public ::testing::Test {
protected:
    StageTest() : game(testing_support::bareGame(), testing_support::unlaunched()) {
        Counting::alive = 0;
        stage().runFirst(makeScene<testing_support::BlankLayer>());
    }
    headless::HeadlessGame game;
};

TEST_F(StageTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    stage().replace(makeScene<Counting>());
    EXPECT_EQ(game.sceneClass(), "BlankLayer");
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Counting");
    // The new scene already ran in that frame: its one-frame callback fired.
    auto* layer = static_cast<Counting*>(stage().running()->layer());
    EXPECT_EQ(layer->ticks, 1);
}

TEST_F(StageTest, TransitionRunsTheIncomingSceneAndReleasesTheOutgoingAtTheEnd) {
    stage().replace(makeScene<Counting>());
    game.frames(1);
    stage().replace(makeScene<testing_support::BlankLayer>(), Transition::fade(1.0));
    game.frames(1);
    EXPECT_TRUE(stage().inTransition());
    EXPECT_EQ(game.sceneClass(), "BlankLayer");
    EXPECT_EQ(Counting::alive, 1);  // still drawn while the fade runs
    game.frames(58);
    EXPECT_TRUE(stage().inTransition());
    game.frames(1);
    EXPECT_FALSE(stage().inTransition());
    EXPECT_EQ(Counting::alive, 0);
}

TEST_F(StageTest, TransitionsStartedAreCountedAndOneSaidAheadIsExpectedUntilItStarts) {
    stage().replace(makeScene<Counting>());
    game.frames(1);
    EXPECT_EQ(stage().transitionsStarted(), 0u);
    stage().replace(makeScene<testing_support::BlankLayer>(), Transition::fade(1.0));
    game.frames(1);
    EXPECT_EQ(stage().transitionsStarted(), 1u);
    EXPECT_EQ(stage().expected(), Transition::Kind::None);
    game.frames(5);
    EXPECT_EQ(stage().transitionsStarted(), 1u);  // the same transition, still under way
    // One that cuts the first short is a transition of its own; said ahead,
    // it is expected until it starts.
    stage().expect(Transition::Kind::TiledFade);
    game.frames(1);
    EXPECT_EQ(stage().expected(), Transition::Kind::TiledFade);
    stage().replace(makeScene<Counting>(), Transition::tiledFade(1.0));
    game.frames(1);
    EXPECT_EQ(stage().transitionsStarted(), 2u);
    EXPECT_EQ(stage().expected(), Transition::Kind::None);
    stage().replace(makeScene<testing_support::BlankLayer>());
    game.frames(1);
    EXPECT_FALSE(stage().inTransition());
    EXPECT_EQ(stage().transitionsStarted(), 2u);
}

TEST_F(StageTest, NoTouchesOrKeysDuringATransition) {
    int touches = 0;
    stage().replace(makeScene<testing_support::BlankLayer>(), Transition::tiledFade(1.0));
    game.frames(1);
    stage().running()->layer()->setTouchHandler({[&](Vec2) { return ++touches, true; }, nullptr, nullptr, true});
    game.tap(500, 300);
    EXPECT_EQ(touches, 0);
    game.wait(1);
    game.tap(500, 300);
    EXPECT_EQ(touches, 1);
}

TEST_F(StageTest, PushPausesTheSceneUnderneathAndPopResumesIt) {
    stage().replace(makeScene<Counting>());
    game.frames(1);
    auto* below = static_cast<Counting*>(stage().running()->layer());
    game.frames(10);
    int before = below->ticks;
    stage().push(makeScene<testing_support::BlankLayer>());
    game.frames(30);
    EXPECT_EQ(below->ticks, before + 0);
    EXPECT_EQ(stage().stack().size(), 2u);
    stage().pop();
    game.frames(5);
    EXPECT_EQ(stage().stack().size(), 1u);
    EXPECT_EQ(below->ticks, before + 5);
}

TEST_F(StageTest, FailedBuildLeavesTheContainerEmpty) {
    auto scene = makeScene<Failing>();
    EXPECT_EQ(scene->layer(), nullptr);
    EXPECT_TRUE(scene->children().empty());
}

// A layer with a constructor of its own: C++ leaves the fields that constructor
// does not set indeterminate, so only the scene-creation rule's fill makes them
// 0, false and null. The constructor stays out of line, so the fields are read
// from memory as the allocation left them.
struct LeftAlone : Layer {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): left to the fill on purpose
    __attribute__((noinline)) LeftAlone() : set(7) {}
    int set;
    int plain;
    bool flag;
    Node* pointer;
    double real;
};

TEST_F(StageTest, LayersAreZeroFilledBeforeTheirConstructorRuns) {
    // Dirty the heap first, so an unfilled layer would show the junk.
    std::vector<void*> junk;
    for (int i = 0; i < 16; ++i) {
        junk.push_back(::operator new(sizeof(LeftAlone)));
        std::memset(junk.back(), 0xAB, sizeof(LeftAlone));
    }
    for (void* p : junk) ::operator delete(p);

    auto scene = makeScene<LeftAlone>();
    auto* layer = dynamic_cast<LeftAlone*>(scene->layer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->set, 7);
    EXPECT_EQ(layer->plain, 0);
    EXPECT_FALSE(layer->flag);
    EXPECT_EQ(layer->pointer, nullptr);
    EXPECT_EQ(layer->real, 0.0);
}

}  // namespace
