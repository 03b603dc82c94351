// Trimming a picture of its clear margins and working out which of its
// pixels are worth drawing: the pixel side of engine::PictureLayout, run by
// the asset pipeline on every picture it draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/picture_layout.h"

namespace trim {

// 8-bit RGBA pixels, straight alpha, rows top to bottom.
struct Rgba {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    std::uint8_t alpha(int x, int y) const { return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

struct Trimmed {
    Rgba pixels;  // the stored pixels
    engine::PictureLayout layout;
};

// The smallest part of `picture` that holds every pixel with some opacity and
// one clear pixel around it (so filtering at its edges sees what it saw in
// the full picture), with the layout that draws it as the full picture.
Trimmed trimPicture(const Rgba& picture);

}  // namespace trim
