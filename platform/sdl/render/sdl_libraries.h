// Starts and stops SDL and the SDL_image and SDL_ttf libraries for as long as
// the object lives.
#pragma once

#include <string>

#include <SDL.h>

namespace sdl {

class SdlLibraries {
public:
    // `subsystems` as for SDL_Init (0 is enough for software rendering).
    explicit SdlLibraries(Uint32 subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool sdl_ = false, image_ = false, ttf_ = false;
};

}  // namespace sdl
