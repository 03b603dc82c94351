// The desktop's one touch: the left mouse button, or the first finger down on
// a touch screen until it lifts, whichever came first, turned into touches in
// design units. A touch screen's own mouse events are left out, as its fingers
// already give them.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/geometry.h"
#include "engine/screen_fit.h"

namespace sdl {

enum class TouchPhase { Down, Move, Up };

// The word a recorded session writes for the phase ("down", "move", "up").
const char* touchPhaseWord(TouchPhase phase);

struct Touch {
    TouchPhase phase;
    engine::Vec2 at;  // design units, y up
};

class PointerInput {
public:
    // The touch `e` makes on a window of `window` points whose drawable holds
    // the design area where `fit` puts it; none when it makes no touch.
    std::optional<Touch> touch(const SDL_Event& e, const engine::ScreenFit& fit, SDL_Point window);

private:
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace sdl
