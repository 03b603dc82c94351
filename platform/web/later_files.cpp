// The browser side of the files that arrive after the game has started: the
// page fetches what the splash and the title need with the program
// (platform/web/first_files.txt) and the rest while the title plays
// (page/page.js); any other scene waits for the rest behind the page's
// loading screen.
#include <string>

#include <emscripten.h>

#include "platform/sdl/desktop/platform_seams.h"

namespace sdl {
namespace {

EM_JS(int, laterFilesIn, (), { return Module.wbLaterFilesIn ? 1 : 0; });

EM_JS(void, showPageLoading, (int shown), {
    if (Module.wbShowLoading) Module.wbShowLoading(Boolean(shown));
});

}  // namespace

bool sceneFilesArrived(const std::string& sceneClass) {
    // The scenes the first files are for.
    return sceneClass == "SplashScene" || sceneClass == "Home" || laterFilesIn() != 0;
}

void showLoadingScreen(bool shown) { showPageLoading(shown ? 1 : 0); }

}  // namespace sdl
