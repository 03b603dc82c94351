// The hand that invites a child's tap: a picture of a pointing hand, anchored
// at its fingertip and turned to point left at a button, nudging toward it.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"

// Adds the hand to `parent` at z 60 (its fingertip at `fingertip`, hidden);
// `nudge()` shows it and starts its nudging.
engine::Sprite* addPointingHand(engine::Node* parent, const std::string& name, engine::Vec2 fingertip, float scale);
void nudge(engine::Sprite* hand);
