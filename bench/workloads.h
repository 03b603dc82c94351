// The workloads shared by the in-process benchmarks and the drawing peer: the
// sprite field of the scaling figures and the busiest moment of a level.
#pragma once

#include <string>

#include "engine/layer.h"
#include "platform/headless/headless_game.h"

namespace bench {

// An empty scene layer to fill with sprites.
class SpriteField : public engine::Layer {
public:
    const char* className() const override { return "SpriteField"; }
};

// Puts `count` sprites of `image` on the layer, spread over the design, each
// running a looping ping-pong move of 200 units and a repeating full turn
// (2 s); with `pulse` also a looping scale pulse. The LOVE fixture in
// bench/peer/love builds the same field.
void populateSprites(engine::Layer* layer, int count, const std::string& image, bool pulse);

// Replaces the running scene of `game` by a sprite field of `count` sprites.
void openSpriteField(headless::HeadlessGame& game, int count, const std::string& image, bool pulse);

// Plays a freshly opened level into its busiest moment: all ten fish out on
// their legs, a cast straight down from the rod tip and fish 0 taken on the
// way, so the fish is being hauled in, the line reeled and the coin flies while
// the other nine swim. False if no catch came.
bool catchReelingIn(headless::HeadlessGame& game);
// The same level up to the cast at fish 0, the catch still to come in the
// frames that follow. False if the level's nodes are not there.
bool castAtAFish(headless::HeadlessGame& game);

}  // namespace bench
