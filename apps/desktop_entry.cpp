// The desktop game: the command line, then the game played on the SDL2 desktop
// platform.
#include "desktop_entry.h"

#include <cstdio>
#include <string>
#include <vector>

#include "apps/cards/whiskerbay_cards.h"
#include "engine/export.h"
#include "platform/sdl/desktop/desktop_game.h"
#include "shell/game_link.h"

// Parses the command line, then either answers at once or runs the game until it ends; main
// returns the result as the process's exit status.
extern "C" WB_EXPORT int whiskerbayDesktopMain(int argc, char** argv) {
    std::string error;
    auto options = sdl::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    // A bad command line puts the usage on stderr with status 2; asking for help puts it on stdout
    // with 0.
    if (!options) {
        std::fprintf(stderr, "whiskerbay: %s\n%s", error.c_str(), sdl::usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(sdl::usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("whiskerbay %s\n", WB_VERSION);
        return 0;
    }
    return sdl::runDesktopGame(*options, whiskerbayGame(), whiskerbayCards());
}
