// The driver of the fishing-level tests: opens a level headless, gives the
// nodes the hit test and the taps depend on fixed sizes (images are the asset
// pipeline's business, so their sizes are set here, never assumed), and stages
// catches by parking fish where the hook will meet them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/menu.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "platform/headless/headless_game.h"

namespace levels_test {

inline constexpr engine::Size kFishSize{120, 100};
inline constexpr engine::Size kSegmentSize{6, 24};
inline constexpr engine::Vec2 kRodTip{393, 565};
// A fish here overlaps the hook resting on the rod tip, so it is caught on the
// first catch test after a cast is accepted.
inline constexpr engine::Vec2 kUnderRodTip{393, 520};
// A water point far from the rod tip; the target of staged casts.
inline constexpr engine::Vec2 kWater{700, 200};
inline constexpr engine::Vec2 kParked{-900, -900};
// From an accepted cast to the first catch test (0.2 s), then until the catch
// reset reopens casting (3.95 s), plus two frames of slack.
inline constexpr double kCatchCycle = 0.2 + 3.95 + 2.0 / 60;

inline headless::HeadlessGame::Options noLaunch() {
    headless::HeadlessGame::Options o;
    o.launch = false;
    return o;
}

class LevelFixture {
public:
    LevelFixture() : game(noLaunch()) {}

    // Opens level n (1 to 9) as scene "Play" (n + 1) and sizes its nodes.
    void openLevel(int n) {
        ASSERT_TRUE(game.open("Play" + std::to_string(n + 1)));
        sizeNodes();
    }

    void sizeNodes() {
        for (int i = 0; i < 10; ++i) fish(i)->setContentSize(kFishSize);
        for (int k = 0; k < 30; ++k) segment(k)->setContentSize(kSegmentSize);
        for (const char* popup : {"failPopup", "winPopup"}) node(popup)->setContentSize({1096, 640});
        for (const char* button : {"failHomeButton", "failReplayButton", "winHomeButton", "winReplayButton"})
            node(button)->setContentSize({100, 100});
    }

    engine::Node* node(const std::string& name) {
        engine::Node* n = game.node(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    engine::Sprite* fish(int i) { return dynamic_cast<engine::Sprite*>(node("fish[" + std::to_string(i) + "]")); }
    engine::Sprite* segment(int k) {
        return dynamic_cast<engine::Sprite*>(node("lineSegments[" + std::to_string(k) + "]"));
    }
    engine::ProgressBar* bar(const char* name) { return dynamic_cast<engine::ProgressBar*>(node(name)); }

    // Stops fish i's swim and puts it at p. Its swim flag stays set, so the
    // timetable leaves it there.
    void placeFish(int i, engine::Vec2 p) {
        fish(i)->stopAllActions();
        fish(i)->setPosition(p);
    }
    // Lets the first timetable tick start every fish, then parks them all.
    void parkAllFish() {
        game.wait(0.2);
        for (int i = 0; i < 10; ++i) placeFish(i, kParked);
    }

    // One catch with fish 0 as fast as the rules allow; returns with casting open again.
    void quickCatch() {
        placeFish(0, kUnderRodTip);
        game.tap(kWater.x, kWater.y);
        game.wait(kCatchCycle);
    }

    int count(const std::string& sound) {
        const auto& s = game.audio().sounds;
        return static_cast<int>(std::count(s.begin(), s.end(), sound));
    }
    int coins() { return game.store().getInt("coin", 0); }

    headless::HeadlessGame game;
};

}  // namespace levels_test
