// The browser side of bench/peer/frame_loop.h: one frame per animation frame,
// as the game's own page runs, and a frame's drawing waited for by reading one
// pixel back (WebGL otherwise only queues the commands for the browser's GPU
// process). The page hears the exit status through Module.onFramesFinished.
#include "peer/frame_loop.h"

#include <utility>

#include <SDL.h>
#include <emscripten.h>

namespace bench {
namespace {

std::function<bool()>& nextFrame() {
    static std::function<bool()> frame;
    return frame;
}

std::function<int()>& whenFinished() {
    static std::function<int()> finished;
    return finished;
}

EM_JS(void, tellPage, (int status), {
    if (Module.onFramesFinished) Module.onFramesFinished(status);
});

void animationFrame() {
    if (nextFrame()()) return;
    emscripten_cancel_main_loop();
    tellPage(whenFinished()());
}

}  // namespace

int runFrames(std::function<bool()> frame, std::function<int()> finished) {
    nextFrame() = std::move(frame);
    whenFinished() = std::move(finished);
    emscripten_set_main_loop(animationFrame, 0, 1);  // paced by the display; never returns
    return 0;
}

void waitForDrawing(SDL_Renderer* renderer) {
    SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, sizeof pixel);
}

}  // namespace bench
