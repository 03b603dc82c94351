// PNG files through SDL_image, behind the game's rule for the paths it writes.
#include "platform/sdl/render/png_file.h"

#include <SDL_image.h>

#include "platform/store/file_ops.h"
#include "platform/store/path_safety.h"

namespace sdl {

bool writePng(SDL_Surface* picture, const std::string& file, std::string& error) {
    if (std::string why = store::refusalToWrite(store::FileOps::posix(), file); !why.empty())
        return error = "cannot write '" + file + "': " + why, false;
    if (IMG_SavePNG(picture, file.c_str()) != 0) return error = "cannot write '" + file + "': " + IMG_GetError(), false;
    return true;
}

}  // namespace sdl
