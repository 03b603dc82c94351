// wbtrim: the asset pipeline's last step for a picture. Rewrites a PNG
// trimmed of its clear margins, with the layout chunk that lets the game place
// and draw it as the full picture. A picture with no alpha channel is opaque
// everywhere and is left as it is: the renderer draws it without blending.
//
//   wbtrim IN.png OUT.png
#include <cstdio>
#include <string>

#include "png_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: wbtrim IN.png OUT.png\n", stderr);
        return 2;
    }
    std::string error;
    auto picture = trim::readPng(argv[1], error);
    if (!picture) {
        std::fprintf(stderr, "wbtrim: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!picture->hasAlpha) {
        std::error_code ec;
        std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "wbtrim: %s: %s\n", argv[2], ec.message().c_str());
        return ec ? 1 : 0;
    }
    const trim::Trimmed trimmed = trim::trimPicture(picture->pixels);
    if (!trim::writePng(argv[2], trimmed.pixels, &trimmed.layout, error)) {
        std::fprintf(stderr, "wbtrim: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
