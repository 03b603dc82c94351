// SDL, SDL_image and SDL_ttf start-up and shut-down.
#include "platform/sdl/render/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sdl {

// Stops at the first failure, keeping its message in error_, which ok() tests.
SdlLibraries::SdlLibraries(Uint32 subsystems) {
    if (SDL_Init(subsystems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    sdl_ = true;
    constexpr int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns a mask of formats, so PNG alone still counts as failure.
    if ((IMG_Init(formats) & formats) != formats) {
        error_ = std::string("SDL_image: ") + IMG_GetError();
        return;
    }
    image_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
}

// Reverse order of start-up, since the other two libraries use SDL; the flags skip those never
// reached.
SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace sdl
