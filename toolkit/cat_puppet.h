// The cat: fourteen sprites under `catBody`, built in an order that fixes how
// they overlap, idling with its blink, ear twitch and tail swing. The scene only
// chooses where the body stands.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

struct CatPuppet {
    engine::Sprite* catBody;
    engine::Sprite* catHead;
    engine::Sprite* catEyesGreen;
    engine::Sprite* catEyesBunta;
    engine::Sprite* catEye;
    engine::Sprite* catMouth;
    engine::Sprite* catNose;
    engine::Sprite* catEyebrows;
    engine::Sprite* catEar;
    engine::Sprite* catTail;
    engine::Sprite* catArmLeft;
    engine::Sprite* catArmRight;
    engine::Sprite* catLegRight;
    engine::Sprite* catLegLeft;

    // Builds the puppet on `layer` with the body at `position` (z 1, scale 0.5)
    // and starts its idle actions. Every member is named after its field.
    static CatPuppet build(engine::Node* layer, engine::Vec2 position);
};
