// Reading any PNG as 8-bit RGBA, and writing RGBA pixels with a picture
// layout chunk ahead of them (libpng).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "picture_trim.h"

namespace trim {

struct PngPicture {
    Rgba pixels;
    bool hasAlpha = true;  // false: the file had no alpha channel and no transparent colour
};

std::optional<PngPicture> readPng(const std::filesystem::path& file, std::string& error);
bool writePng(const std::filesystem::path& file, const Rgba& pixels, const engine::PictureLayout* layout,
              std::string& error);

}  // namespace trim
