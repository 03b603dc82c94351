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
#include "shell/game_link.h"

namespace levels_test {

inline constexpr engine::Size kFishSize{120, 160};
inline constexpr engine::Size kSegmentSize{6, 24};
inline constexpr engine::Vec2 kRodTip{393, 565};
// A water point far from the rod tip.
inline constexpr engine::Vec2 kWater{700, 200};
// A cast straight down, and a fish just off the resting hook on its path:
// segment 1 runs through the fish from about 0.1 s to 0.4 s after it leaves the
// rod tip, so the 0.2 s catch test always meets it.
inline constexpr engine::Vec2 kStraightDown{393, 100};
inline constexpr engine::Vec2 kNearRodTip{393, 420};
inline constexpr engine::Vec2 kParked{-900, -900};
// From a catch until its reset reopens casting, plus two frames of slack.
inline constexpr double kCatchReset = 3.95 + 2.0 / 60;

// Straight into a scene, with a fresh store in memory or the one given.
inline headless::HeadlessGame::Options noLaunch(engine::KeyValueStore* store = nullptr) {
    headless::HeadlessGame::Options o;
    o.launch = false;
    o.store = store;
    return o;
}

class LevelFixture {
public:
    explicit LevelFixture(engine::KeyValueStore* store = nullptr) : game(whiskerbayGame(), noLaunch(store)) {}

    // Opens level n (1 to 9) as scene "Play" (n + 1) and sizes its nodes.
    void openLevel(int n) {
        ASSERT_TRUE(game.open("Play" + std::to_string(n + 1)));
        openedAt = game.runtime().time();
        sizeNodes();
    }

    // Seconds since the level was opened.
    double sceneTime() { return game.runtime().time() - openedAt; }
    void waitUntil(double sceneSeconds) { game.wait(std::max(0.0, sceneSeconds - sceneTime())); }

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

    // Steps frame by frame until a catch pays; false if none within `seconds`.
    bool waitForCatch(double seconds) {
        const int before = coins();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            game.frames(1);
            if (coins() != before) return true;
        }
        return false;
    }

    // One catch with fish 0, about 1 s after the tap; returns when casting is
    // open again.
    void quickCatch() {
        placeFish(0, kNearRodTip);
        game.tap(kStraightDown.x, kStraightDown.y);
        ASSERT_TRUE(waitForCatch(1.0));
        game.wait(kCatchReset);
    }

    int count(const std::string& sound) {
        const auto& s = game.audio().sounds;
        return static_cast<int>(std::count(s.begin(), s.end(), sound));
    }
    int coins() { return game.store().getInt("coin", 0); }

    headless::HeadlessGame game;
    double openedAt = 0;
};

}  // namespace levels_test
