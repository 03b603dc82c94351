// The desktop side of platform_seams.h: a blocking frame loop, the real file
// system (saved to on a writer thread) and the desktop's own link handler.
#include "platform/sdl/desktop/platform_seams.h"

#include <algorithm>

#include <SDL.h>

#include "platform/store/file_ops.h"

namespace sdl {

void driveFrames(std::function<FramePace()> frame) {
    for (;;) {
        const FramePace pace = frame();
        if (pace.finished) return;
        if (pace.idle) SDL_WaitEvent(nullptr);  // leaves the event for the next frame
        else if (pace.secondsToNextTick > 0)
            SDL_Delay(static_cast<Uint32>(std::max(1.0, pace.secondsToNextTick * 1000)));
    }
}

store::FileOps& saveFileOps() { return store::FileOps::posix(); }

engine::Insets keepClearInsets(int, int) { return {}; }

bool savesOnAWriterThread() { return true; }

bool openLink(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

bool sceneFilesArrived(const std::string&) { return true; }

void showLoadingScreen(bool) {}

double splashShownSeconds() { return 0; }

void listenToPage(PageRequests) {}

void tellPageSound(bool) {}

}  // namespace sdl
