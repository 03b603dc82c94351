// The calm sea behind the preparation scenes: the backdrop drawn twice and two
// water tiles that drift left and wrap around without a gap.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

struct Sea {
    engine::Sprite* waterFront = nullptr;
    engine::Sprite* waterBack = nullptr;

    // Adds the backdrop (z -1) and the water tiles (z 3) and starts the scroll.
    static Sea build(engine::Node* layer);
};
