// Transition geometry: black covers, tile grids and the page-curl mesh.
#include "platform/sdl/render/transition_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace sdl {
namespace {

// The design area the meshes cover.
float width() { return engine::designSize().width; }
float height() { return engine::designSize().height; }

engine::Vertex at(float x, float y, std::uint8_t shade = 255, std::uint8_t alpha = 255) {
    return {x, y, shade, shade, shade, alpha, x / width(), y / height()};
}

// A black cover's opacity as the alpha of its vertices.
std::uint8_t coverAlpha(float opacity) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Mesh::addQuad(const engine::Vertex corners[4]) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

std::uint8_t brightnessUnder(float opacity) { return static_cast<std::uint8_t>(255 - coverAlpha(opacity)); }

Mesh blackCover(float opacity) {
    const std::uint8_t a = coverAlpha(opacity);
    Mesh m;
    engine::Vertex q[4] = {at(0, 0, 0, a), at(width(), 0, 0, a), at(width(), height(), 0, a), at(0, height(), 0, a)};
    m.addQuad(q);
    return m;
}

float fadeTileScale(int column, int row, double wave, bool vanishing) {
    // A tile's turn comes by its diagonal distance from the bottom-left corner;
    // each tile takes `width` of the wave, so neighbours overlap smoothly.
    constexpr double width = 0.5;
    double distance = static_cast<double>(column + row) / (kFadeTileColumns + kFadeTileRows - 2);
    double own = std::clamp((wave * (1 + width) - distance) / width, 0.0, 1.0);
    return static_cast<float>(vanishing ? 1 - own : own);
}

Mesh fadeTiles(double wave, bool vanishing) {
    Mesh m;
    const float tw = width() / kFadeTileColumns, th = height() / kFadeTileRows;
    for (int row = 0; row < kFadeTileRows; ++row) {
        for (int column = 0; column < kFadeTileColumns; ++column) {
            float s = fadeTileScale(column, row, wave, vanishing);
            if (s <= 0) continue;
            float cx = (column + 0.5f) * tw, cy = height() - (row + 0.5f) * th;
            // Tiles overlap by a hair so no seam shows between whole ones; uv
            // stay those of the whole tile, so a shrinking tile keeps its picture.
            constexpr float overlap = 0.5f;
            float hw = (tw / 2 + overlap) * s, hh = (th / 2 + overlap) * s;
            auto corner = [&](float dx, float dy) {
                // Clamped to the design: texture coordinates past its edge are not drawn.
                engine::Vertex v =
                    at(std::clamp(cx + dx * hw, 0.0f, width()), std::clamp(cy + dy * hh, 0.0f, height()));
                v.u = std::clamp((cx + dx * (tw / 2 + overlap)) / width(), 0.0f, 1.0f);
                v.v = std::clamp((cy + dy * (th / 2 + overlap)) / height(), 0.0f, 1.0f);
                return v;
            };
            engine::Vertex q[4] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
            m.addQuad(q);
        }
    }
    return m;
}

Mesh pageCurl(double progress) {
    constexpr int columns = 48, rows = 28;
    constexpr float radius = 70;
    constexpr float pi = std::numbers::pi_v<float>;
    // Direction across the curl axis, pointing at the bottom-right corner (y down).
    const float len = std::hypot(1.0f, 0.35f);
    const float dx = 1.0f / len, dy = 0.35f / len;
    const float farthest = width() * dx + height() * dy;
    // The axis starts at the far corner and ends where even the near corner has turned over.
    const float axis = farthest - static_cast<float>(std::clamp(progress, 0.0, 1.0)) * (farthest + pi * radius + 1);

    struct Curled {
        engine::Vertex v;
        float arc;  // how far past the axis the point lies along the page
    };
    auto curl = [&](float x, float y) {
        float s = x * dx + y * dy;
        float arc = s - axis;
        float turned = s;
        std::uint8_t shade = 255;
        if (arc > pi * radius) {
            turned = axis - (arc - pi * radius);
            shade = 190;
        } else if (arc > 0) {
            float angle = arc / radius;
            turned = axis + radius * std::sin(angle);
            shade = angle < pi / 2 ? static_cast<std::uint8_t>(255 * (0.7f + 0.3f * std::cos(angle))) : 190;
        }
        engine::Vertex v = at(x + (turned - s) * dx, y + (turned - s) * dy, shade);
        v.u = x / width();
        v.v = y / height();
        return Curled{v, arc};
    };

    std::vector<Curled> grid;
    grid.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) grid.push_back(curl(width() * c / columns, height() * r / rows));

    // Cells are drawn in order of how far they have turned, so the turned-over
    // back of the page lies on top of what it covers.
    struct Cell {
        int corner;
        float arc;
    };
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int i = r * (columns + 1) + c;
            float arc = (grid[i].arc + grid[i + 1].arc + grid[i + columns + 1].arc + grid[i + columns + 2].arc) / 4;
            cells.push_back({i, arc});
        }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.arc < b.arc; });

    Mesh m;
    // The part not yet lifted is one flat polygon (the design clipped to the
    // near side of the axis), drawn whole so no seams show between cells.
    std::vector<engine::Vertex> flat;
    const engine::Vertex corners[4] = {at(0, 0), at(width(), 0), at(width(), height()), at(0, height())};
    for (int i = 0; i < 4; ++i) {
        const engine::Vertex& a = corners[i];
        const engine::Vertex& b = corners[(i + 1) % 4];
        float sa = a.x * dx + a.y * dy - axis, sb = b.x * dx + b.y * dy - axis;
        if (sa <= 0) flat.push_back(a);
        if ((sa < 0) != (sb < 0) && sa != sb) {
            float t = sa / (sa - sb);
            flat.push_back(at(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
        }
    }
    m.vertices = flat;
    for (std::size_t i = 2; i < flat.size(); ++i)
        m.indices.insert(m.indices.end(), {0, static_cast<int>(i - 1), static_cast<int>(i)});
    for (const Cell& cell : cells) {
        int i = cell.corner;
        bool lifted =
            grid[i].arc > 0 || grid[i + 1].arc > 0 || grid[i + columns + 1].arc > 0 || grid[i + columns + 2].arc > 0;
        if (!lifted) continue;
        engine::Vertex q[4] = {grid[i].v, grid[i + 1].v, grid[i + columns + 2].v, grid[i + columns + 1].v};
        m.addQuad(q);
    }
    return m;
}

}  // namespace sdl
