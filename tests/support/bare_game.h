// A game with nothing in it but the design area, for tests of the engine and
// the platforms that need a live runtime but none of the game's code: no start
// hook, no scenes by name, no reward scene, and links that open at once.
#pragma once

#include <memory>
#include <string>

#include "engine/game_link.h"

namespace testing_support {

class OpenLinks final : public engine::GuardedUrlOpener {
public:
    explicit OpenLinks(engine::UrlOpener& platform) : platform_(platform) {}
    void open(const std::string& url) override { platform_.open(url); }
    void setEnabled(bool) override {}
    bool isEnabled() const override { return false; }
    bool settle(bool) override { return false; }

private:
    engine::UrlOpener& platform_;
};

inline engine::GameLink bareGame() {
    engine::GameLink game;
    game.design = {1096, 640};
    game.start = [](void*) {};
    game.sceneNamed = [](const std::string&) { return std::unique_ptr<engine::Scene>(); };
    game.isRewardScene = [](const engine::Scene&) { return false; };
    game.reportReward = [](const engine::Value&) { return false; };
    game.guardLinks = [](engine::UrlOpener& platform) { return std::make_unique<OpenLinks>(platform); };
    return game;
}

}  // namespace testing_support
