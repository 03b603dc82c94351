/*
 * Folds window events into two independent flags, one for visibility and one for focus, that
 * away() combines.
 */
#include "platform/sdl/desktop/window_presence.h"

namespace sdl {

void WindowPresence::update(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
    // Focus is left alone: a restored window still counts as away until FOCUS_GAINED arrives.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    default: break;
    }
}

}  // namespace sdl
