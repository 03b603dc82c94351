// The game in a desktop window: opens the window, provides the engine's
// services (SDL2_mixer audio, the store, links, the house ads, the rewarded
// video), runs the fixed 1/60 s frame loop from the real clock, and turns
// mouse, touch, keys and window changes into the engine's input and the
// application's background and foreground steps.
#pragma once

#include "engine/game_link.h"
#include "platform/sdl/desktop/card_art.h"
#include "platform/sdl/desktop/options.h"

namespace sdl {

// Plays `game`, its own cards showing `cards`, until the window is closed or
// the game ends itself; returns the process exit status (1 and a message on
// stderr when there is no display).
int runDesktopGame(const DesktopOptions& options, const engine::GameLink& game, const CardArt& cards);

}  // namespace sdl
