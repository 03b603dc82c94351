// The desktop's one touch: the left mouse button, or the first finger down on
// a touch screen until it lifts, whichever came first, turned into touches in
// design units. A touch screen's own mouse events are left out, as its fingers
// already give them.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/geometry.h"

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
    // The touch `e` makes for a design area of `design` stretched over a
    // window of `window` points; none when it makes no touch.
    std::optional<Touch> touch(const SDL_Event& e, engine::Size design, SDL_Point window);

private:
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace sdl
