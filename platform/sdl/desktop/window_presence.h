// Whether the player has the game's window in front of them: shown, not
// minimised, and focused. Away, the game goes to the background.
#pragma once

#include <SDL.h>

namespace sdl {

class WindowPresence {
public:
    // Takes a window event.
    void update(const SDL_WindowEvent& e);
    bool away() const { return minimized_ || !focused_; }
    bool minimized() const { return minimized_; }

private:
    bool minimized_ = false, focused_ = true;
};

}  // namespace sdl
