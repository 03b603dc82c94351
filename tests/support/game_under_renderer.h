// The game headless over its built assets, with SDL started and a font cache,
// for tests that draw real scenes with the desktop renderer and read pixels.
#pragma once

#include "platform/headless/headless_game.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "shell/game_link.h"

namespace testing_support {

struct GameUnderRenderer {
    sdl::SdlLibraries libraries{0};
    headless::HeadlessGame game{whiskerbayGame(), [] {
                                    headless::HeadlessGame::Options o;
                                    o.launch = false;
                                    return o;
                                }()};
    sdl::FontCache fonts{headless::defaultAssetDir()};
};

}  // namespace testing_support
