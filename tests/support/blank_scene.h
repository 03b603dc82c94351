// A headless runtime running one empty layer, for tests of engine behaviour and
// of game parts that need a live scene but no game scene. Unless given the
// game, the runtime runs the bare game (support/bare_game.h).
#pragma once

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "support/bare_game.h"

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
    explicit BlankScene(engine::GameLink link = bareGame()) : game(std::move(link), unlaunched()) {
        engine::stage().runFirst(engine::makeScene<BlankLayer>());
        layer = engine::stage().running()->layer();
    }
    headless::HeadlessGame game;
    engine::Layer* layer = nullptr;
};

}  // namespace testing_support
