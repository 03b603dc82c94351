// Who calls a timing program's frames, and how it knows a frame was really
// drawn. Each build links one implementation: frame_loop_native.cpp in a
// desktop window, bench/web/frame_loop_browser.cpp in a browser page.
#pragma once

#include <functional>

struct SDL_Renderer;

namespace bench {

// Calls `frame` until it returns false, then `finished`, whose result is the
// program's exit status: returned here on the desktop, handed to the page in a
// browser (where this never returns, and the frames go on after main).
int runFrames(std::function<bool()> frame, std::function<int()> finished);

// Returns once everything presented on `renderer` has been drawn, so a frame's
// time holds the rasteriser's work and not only the commands that ask for it.
void waitForDrawing(SDL_Renderer* renderer);

}  // namespace bench
