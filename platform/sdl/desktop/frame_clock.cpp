/*
 * Banks measured time in accumulated_ and pays it out in whole steps, carrying any remainder into
 * the next frame.
 */
#include "platform/sdl/desktop/frame_clock.h"

#include <algorithm>

#include "engine/runtime.h"

namespace sdl {

void FrameClock::restart() {
    last_ = SDL_GetPerformanceCounter();
    accumulated_ = 0;
}

void FrameClock::advance() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The cap limits catching up: 0.25 s adds about 15 steps.
    accumulated_ += std::min(static_cast<double>(now - last_) / SDL_GetPerformanceFrequency(), 0.25);
    last_ = now;
}

bool FrameClock::takeStep() {
    if (accumulated_ < engine::kFrameSeconds) return false;
    accumulated_ -= engine::kFrameSeconds;
    return true;
}

// Zero or negative while a step is still due.
double FrameClock::secondsToNextStep() const { return engine::kFrameSeconds - accumulated_; }

}  // namespace sdl
