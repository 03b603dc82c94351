// The one-line builder every scene uses: a sprite made from an image, given its
// member name (so tests and the simulator can find it), placed and added.
#pragma once

#include <string>

#include "engine/sprite.h"

engine::Sprite* addSprite(engine::Node* parent, const std::string& image, const std::string& name, engine::Vec2 at,
                          int z);
