// An endless strip of two tiles (backdrops and water): the front tile first
// drifts from where it stands to `left`, then both tiles loop for ever, jumping
// back to `right` and drifting to `left` again in `loopSeconds`. The front's
// loop continues its first move in the same sequence, so no frame is lost at
// the hand-over and the pair wraps without a gap for as long as it runs.
#pragma once

#include "engine/node.h"

void scrollStrip(engine::Node* front, engine::Node* back, float left, float right, double firstSeconds,
                 double loopSeconds);
