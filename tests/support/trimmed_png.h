// Trims a test's PNG of its clear margins as the asset pipeline trims the
// game's pictures (wbtrim), for tests of how trimmed pictures are drawn. Not
// in the WebAssembly tests, which do not build the asset pipeline's tools.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "trim/picture_trim.h"
#include "trim/png_file.h"

namespace testing_support {

inline void trimInPlace(const std::filesystem::path& png) {
    std::string error;
    auto full = trim::readPng(png, error);
    ASSERT_TRUE(full) << error;
    const trim::Trimmed t = trim::trimPicture(full->pixels);
    ASSERT_TRUE(trim::writePng(png, t.pixels, &t.layout, error)) << error;
}

}  // namespace testing_support
