// The entrance of the game's popups: the popup shows, grows from nothing while
// it travels to the design centre, overshoots upward and settles there.
#pragma once

#include "engine/node.h"

// Travels to the centre in `travelSeconds` while growing to full size, rises
// `overshoot` units above the centre in 0.2 s and settles in `settleSeconds`.
void overshootEntrance(engine::Node* popup, double travelSeconds, float overshoot, double settleSeconds);
