// Reward_Video: pushed over a preparation scene by the mini store's video item.
// It draws nothing; the platform's rewarded-video service reports the outcome
// to gameTestMethod, which credits 100 coins (as pending "COINS") for a watched
// video and pops the scene. Without a report the scene pops itself after 0.5 s.
#pragma once

#include "engine/export.h"
#include "engine/layer.h"
#include "engine/value.h"
#include "names/game_names.h"

class Reward_Video : public engine::Layer {
public:
    bool build() override;
    const char* className() const override { return names::scene::kRewardVideo; }

    // The reward report entry, exported for the platform's rewarded-video service.
    WB_EXPORT static void gameTestMethod(engine::Node* sender, const engine::Value& data);

private:
    // Pops the scene once; a report arriving in the same frame as the 0.5 s
    // step (or a second report in one frame) must not pop the scene below.
    void leave();

    bool leaving = false;
};
