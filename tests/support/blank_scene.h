// A headless runtime running one empty layer, for tests of engine behaviour and
// of toolkit helpers that need a live scene but no game scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace testing_support {

class BlankLayer : public engine::Layer {
public:
    const char* className() const override { return "BlankLayer"; }
};

inline headless::HeadlessGame::Options unlaunched() {
    headless::HeadlessGame::Options o;
    o.launch = false;
    return o;
}

class BlankScene : public ::testing::Test {
protected:
    BlankScene() : game(whiskerbayGame(), unlaunched()) {
        engine::stage().runFirst(engine::makeScene<BlankLayer>());
        layer = engine::stage().running()->layer();
    }
    headless::HeadlessGame game;
    engine::Layer* layer = nullptr;
};

}  // namespace testing_support
