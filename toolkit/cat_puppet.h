// The cat: fourteen sprites under `catBody`, built in an order that fixes how
// they overlap, idling with its blink, ear twitch and tail swing. The scene only
// chooses where the body stands.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

struct CatPuppet {
    engine::Sprite* catBody = nullptr;
    engine::Sprite* catHead = nullptr;
    engine::Sprite* catEyesGreen = nullptr;
    engine::Sprite* catEyesBunta = nullptr;
    engine::Sprite* catEye = nullptr;
    engine::Sprite* catMouth = nullptr;
    engine::Sprite* catNose = nullptr;
    engine::Sprite* catEyebrows = nullptr;
    engine::Sprite* catEar = nullptr;
    engine::Sprite* catTail = nullptr;
    engine::Sprite* catArmLeft = nullptr;
    engine::Sprite* catArmRight = nullptr;
    engine::Sprite* catLegRight = nullptr;
    engine::Sprite* catLegLeft = nullptr;

    // Builds the puppet on `layer` with the body at `position` (z 1, scale 0.5)
    // and starts its idle actions. Every member is named after its field.
    static CatPuppet build(engine::Node* layer, engine::Vec2 position);
};
