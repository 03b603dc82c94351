// whiskerbay: the game in a desktop window (SDL2).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/desktop/desktop_game.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = sdl::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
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
    return sdl::runDesktopGame(*options);
}
