// How a stored picture file maps onto the picture the game places. The asset
// pipeline trims the game's pictures of their clear margins and keeps, in a
// private PNG chunk beside the pixels: the full size (what the game lays out,
// anchors and hit-tests), where the stored pixels sit in it, and a mesh over
// the stored pixels that are worth drawing, each part marked opaque (may be
// drawn without blending) or not, plus an eight-sided outline around the same
// pixels for pictures drawn many times in one batch. A picture without the
// chunk is stored whole. The renderer draws from the mesh; the core only
// reads the full size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A rectangle of stored pixels: x0 <= x < x1, y0 <= y < y1, y down.
struct PictureRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool opaque = false;  // every pixel it samples (filter margin included) is fully opaque
};

struct PictureLayout {
    int fullWidth = 0, fullHeight = 0;  // the picture as placed
    int offsetX = 0, offsetY = 0;       // the stored pixels' top-left corner in it
    int width = 0, height = 0;          // the stored pixels
    // Cover every stored pixel that is not fully clear, with one pixel of
    // margin for filtering; what they leave out is clear.
    std::vector<PictureRect> parts;
    // A convex outline (corners in stored pixels, clockwise on screen) around
    // the same pixels; corners may repeat.
    std::array<std::array<std::int16_t, 2>, 8> outline{};
};

// The most parts a layout may have: far more than any picture needs (the
// game's have at most a few dozen), few enough that a hostile file cannot make
// building its mesh take long. A chunk with more is refused.
inline constexpr std::size_t kMaxPictureParts = 4096;

// The chunk's type: ancillary, private, and not safe to copy into an edited picture.
inline constexpr char kPictureLayoutChunk[] = "wbLA";

std::vector<std::uint8_t> encodePictureLayout(const PictureLayout& layout);
std::optional<PictureLayout> decodePictureLayout(const std::uint8_t* data, std::size_t size);

// The layout chunk of a PNG (the first chunk of its kind, before its pixels),
// if it has one: among the file's bytes from its start, or in the file.
std::optional<PictureLayout> findPictureLayout(const std::uint8_t* png, std::size_t size);
std::optional<PictureLayout> readPictureLayout(const std::filesystem::path& file);

}  // namespace engine
