// The geometry of the scene transitions, in draw-list space (design units, y
// down), as triangles over a texture that holds one whole scene (uv 0..1 over
// the design). Pure arithmetic, so the shapes can be checked without a display.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"

namespace sdl {

struct Mesh {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    void addQuad(const engine::Vertex corners[4]);
};

// A black rectangle over the whole design at the given opacity (0..1).
Mesh blackCover(float opacity);
// What a black cover of that opacity leaves of the colours under it, as a
// colour level (255: all of them, 0: none): the same darkening drawn by
// scaling the colours themselves.
std::uint8_t brightnessUnder(float opacity);

// The tiles of the tiled fade. `wave` runs 0..1 over one half of the
// transition; a tile's size is its scale about its centre. Vanishing tiles
// (first half, the old scene) shrink to nothing starting at the bottom-left
// corner; appearing tiles (second half, the new scene) grow in the same order.
inline constexpr int kFadeTileColumns = 16;
inline constexpr int kFadeTileRows = 10;
// Scale of tile (column from the left, row from the bottom) at that point of the wave.
float fadeTileScale(int column, int row, double wave, bool vanishing);
Mesh fadeTiles(double wave, bool vanishing);

// The old scene as a page curling away over a cylinder whose axis sweeps from
// the bottom-right corner to beyond the top-left, for progress 0..1. The part
// already turned over shows the page's back, greyed.
Mesh pageCurl(double progress);

}  // namespace sdl
