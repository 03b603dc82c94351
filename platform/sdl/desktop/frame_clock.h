// The real clock turned into the game's fixed 1/60 s steps.
#pragma once

#include <SDL.h>

namespace sdl {

class FrameClock {
public:
    // Counts from now: the time before is not game time.
    void restart();
    // Adds the real time since the last call; a long stall (a dragged window,
    // a debugger) counts as a quarter of a second at most.
    void advance();
    // Takes one step when one is due.
    bool takeStep();
    double secondsToNextStep() const;

private:
    Uint64 last_ = 0;
    double accumulated_ = 0;
};

}  // namespace sdl
