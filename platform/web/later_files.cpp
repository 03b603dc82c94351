// The browser side of the files that arrive after the game has started: the
// page starts the game with the splash picture alone, then fetches the
// title's files (platform/web/first_files.txt), those it needs after a touch
// (second_files.txt: the music and the grown-up gate) and after them the
// rest, while the title plays (page/page.js). The title waits for its files,
// the gate for the second ones, and any other scene for the rest, behind the
// page's loading screen.
#include <string>

#include <emscripten.h>

#include "platform/sdl/desktop/platform_seams.h"

namespace sdl {
namespace {

EM_JS(int, firstFilesIn, (), { return Module.wbFirstFilesIn ? 1 : 0; });
EM_JS(int, secondFilesIn, (), { return Module.wbSecondFilesIn ? 1 : 0; });
EM_JS(int, laterFilesIn, (), { return Module.wbLaterFilesIn ? 1 : 0; });

EM_JS(void, showPageLoading, (int shown), {
    if (Module.wbShowLoading) Module.wbShowLoading(Boolean(shown));
});

}  // namespace

bool sceneFilesArrived(const std::string& sceneClass) {
    if (sceneClass == "SplashScene") return true;
    // The title's files come first (with its exit dialog), the gate of its links second.
    if (sceneClass == "Home") return firstFilesIn() != 0;
    if (sceneClass == "ParentalGate") return secondFilesIn() != 0;
    return laterFilesIn() != 0;
}

void showLoadingScreen(bool shown) { showPageLoading(shown ? 1 : 0); }

}  // namespace sdl
