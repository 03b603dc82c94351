// The first scene: one centred picture for 1.5 s, then a 0.8 s fade to home.
#pragma once

#include "engine/export.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "names/game_names.h"

extern "C" {
WB_EXPORT extern engine::Sprite* spritebg;
}

class SplashScene : public engine::Layer {
public:
    bool build() override;
    const char* className() const override { return names::scene::kSplash; }
};
