// An endless strip of two tiles (backdrops and water): the front tile first
// drifts from where it stands to `left`, then both tiles loop for ever, jumping
// back to `right` and drifting to `left` again in `loopSeconds`. The front's
// loop continues its first move in the same sequence, so no frame is lost at
// the hand-over and the pair wraps without a gap for as long as it runs. Both
// tiles are marked as repeating every `right - left`, so a screen wider than
// the design shows the strip's next tiles in its margins.
#pragma once

#include "engine/sprite.h"

void scrollStrip(engine::Sprite* front, engine::Sprite* back, float left, float right, double firstSeconds,
                 double loopSeconds);
