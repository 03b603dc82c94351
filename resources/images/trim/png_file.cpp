// libpng behind png_file.h, with its errors turned into messages.
#include "png_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>

namespace trim {
namespace {

// Reading and writing take the same path: open the file, create libpng's two structs, set a return
// point with setjmp, then make the libpng calls in order. A libpng error goes to onError, which
// fills the caller's error string and jumps back to that point, where the structs are destroyed.
// File closes its handle on every return.
struct File {
    explicit File(const std::filesystem::path& path, const char* mode) : f(std::fopen(path.c_str(), mode)) {}
    ~File() {
        if (f) std::fclose(f);
    }
    std::FILE* f;
};

void onError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng does not allow an error handler to return, so control leaves by the jump.
    png_longjmp(png, 1);
}

// Given no handler, libpng would print its warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

}  // namespace

std::optional<PngPicture> readPng(const std::filesystem::path& file, std::string& error) {
    File in(file, "rb");
    if (!in.f) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return std::nullopt;
    }
    PngPicture picture;
    std::vector<png_bytep> rows;
    // Zero on the first pass, 1 when onError jumps back. Objects with destructors stay declared
    // above, since jumping past one declared below is undefined behaviour.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, in.f);
    png_read_info(png, info);
    const png_byte colour = png_get_color_type(png, info);
    // Asked before the conversions below, after which the colour type would report alpha for every
    // file. A palette picture has its transparency in tRNS, not in the colour type.
    picture.hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Whatever the file holds, read 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Fills in opaque alpha only where the file gave none: 16-bit grey 0x80FF ends as 80 80 80 FF.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    Rgba& p = picture.pixels;
    p.width = static_cast<int>(png_get_image_width(png, info));
    p.height = static_cast<int>(png_get_image_height(png, info));
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    // Pointers into the pixel buffer, so it must not be resized after this; at width 3, row 2
    // starts at byte 24.
    for (int y = 0; y < p.height; ++y) rows.push_back(p.pixels.data() + static_cast<std::size_t>(y) * p.width * 4);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

bool writePng(const std::filesystem::path& file, const Rgba& p, const engine::PictureLayout* layout,
              std::string& error) {
    File out(file, "wb");
    if (!out.f) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<std::uint8_t> chunk = layout ? engine::encodePictureLayout(*layout) : std::vector<std::uint8_t>{};
    std::vector<png_const_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    if (layout) {
        png_unknown_chunk unknown{};
        // Four letters and the closing zero.
        std::memcpy(unknown.name, engine::kPictureLayoutChunk, 5);
        unknown.data = chunk.data();
        unknown.size = chunk.size();
        unknown.location = PNG_HAVE_IHDR;
        // Without ALWAYS, libpng drops an unknown chunk whose name is not marked safe to copy.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS,
                                    reinterpret_cast<png_const_bytep>(engine::kPictureLayoutChunk), 1);
        png_set_unknown_chunks(png, info, &unknown, 1);
    }
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y) rows.push_back(p.pixels.data() + static_cast<std::size_t>(y) * p.width * 4);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the disk only now, and File's destructor ignores what
    // fclose returns.
    if (std::fflush(out.f) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace trim
