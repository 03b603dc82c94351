// The desktop game: the command line, then the game played on the SDL2 desktop
// platform.
#include "desktop_entry.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/export.h"
#include "platform/sdl/desktop/desktop_game.h"
#include "shell/game_link.h"

namespace {

// The desktop's own cards in the game's art and words.
sdl::CardArt whiskerbayCards() {
    sdl::CardArt art;
    art.font = "f_MarkerFelt.ttf";
    art.backdrop = "c_store_bg.png";
    art.closePicture = "c_coin_cancel.png";
    art.adTitle = "Whisker Bay";
    art.adLine = "The cat is going fishing. Come along!";
    art.adHero = "h_boat.png";
    art.adFishLeft = "h_fish_1.png";
    art.adFishRight = "h_fish_2.png";
    art.videoTitle = "Fish parade";
    art.videoFish = {"h_fish_1.png", "h_fish_2.png", "p12_fish_3.png", "p12_fish_6.png"};
    art.videoCoin = "c_coin.png";
    return art;
}

}  // namespace

extern "C" WB_EXPORT int whiskerbayDesktopMain(int argc, char** argv) {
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
    return sdl::runDesktopGame(*options, whiskerbayGame(), whiskerbayCards());
}
