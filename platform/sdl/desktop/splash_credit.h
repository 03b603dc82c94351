// The time a platform has already shown the game's splash picture on its own
// (a browser page shows it while the program downloads) counts toward the
// splash scene's hold: the player sees the splash for its hold in all, never
// once by the page and again by the game.
#pragma once

#include "engine/runtime.h"

namespace sdl {

// Runs the first scene's frames for up to `seconds` at once, before its first
// frame is drawn; stops early where the first scene hands over (its change
// starts, or waits for files), so no later scene's time is skipped.
void creditSplashShown(engine::Runtime& runtime, double seconds);

}  // namespace sdl
