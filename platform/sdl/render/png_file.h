// Writing a picture to a PNG file, for screenshots and window captures: only
// over nothing or a regular file, never into a FIFO (which would wait for a
// reader for ever) or a device.
#pragma once

#include <string>

#include <SDL.h>

namespace sdl {

// False, with `error` saying why, when `file` was refused or not fully written.
bool writePng(SDL_Surface* picture, const std::string& file, std::string& error);

}  // namespace sdl
