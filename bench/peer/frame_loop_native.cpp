// The desktop side of frame_loop.h: a plain loop. Presenting to the window
// already waits for the software rasteriser, which copies the finished frame
// to the display.
#include "peer/frame_loop.h"

namespace bench {

int runFrames(std::function<bool()> frame, std::function<int()> finished) {
    while (frame()) {}
    return finished();
}

void waitForDrawing(SDL_Renderer*) {}

}  // namespace bench
