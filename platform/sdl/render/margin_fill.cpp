// The backdrop's quads that fill the margins around the design area.
#include "platform/sdl/render/margin_fill.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sdl {
namespace {

// How far from an edge (design units) a quad's side may lie and still count as on it.
constexpr float kSlack = 1;
// A still backdrop is mirrored about the edge it goes on across, drawn this
// much wider (or taller), and of that only its column (or row) at the edge
// shows: what it samples is squeezed this much more towards the edge. A whole
// mirrored band showed the islands, clouds and corals by the edge twice; a
// thicker band brought a sky's gradient back as stripes. (The squeeze is in
// the picture, not the geometry, which stays of a size rasterisers cover
// without gaps.)
constexpr float kMarginStretch = 24;
constexpr float kEdgeSqueeze = 16;
// A strip's copies looked for on each side of its tile: far more than the
// widest screen's margin needs.
constexpr int kMostStripCopies = 4;

struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void add(float x, float y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

Box wholeBox(const engine::Vertex* quad) {
    Box box;
    for (int k = 0; k < 4; ++k) box.add(quad[k].x, quad[k].y);
    return box;
}

// Where a quad's picture has content (its stored pixels) in draw-list space.
Box contentBox(const engine::Vertex* quad, const engine::PictureLayout* layout) {
    if (!layout || layout->fullWidth <= 0 || layout->fullHeight <= 0) return wholeBox(quad);
    Box box;
    const float u0 = quad[0].u, u1 = quad[1].u, v0 = quad[0].v, v1 = quad[3].v;
    auto share = [](float at, float from, float to) {
        return to == from ? 0.0f : std::clamp((at - from) / (to - from), 0.0f, 1.0f);
    };
    const float fw = static_cast<float>(layout->fullWidth), fh = static_cast<float>(layout->fullHeight);
    const float us[2] = {share(static_cast<float>(layout->offsetX) / fw, u0, u1),
                         share(static_cast<float>(layout->offsetX + layout->width) / fw, u0, u1)};
    const float vs[2] = {share(static_cast<float>(layout->offsetY) / fh, v0, v1),
                         share(static_cast<float>(layout->offsetY + layout->height) / fh, v0, v1)};
    for (float s : us)
        for (float t : vs)
            box.add(quad[0].x + s * (quad[1].x - quad[0].x) + t * (quad[3].x - quad[0].x),
                    quad[0].y + s * (quad[1].y - quad[0].y) + t * (quad[3].y - quad[0].y));
    return box;
}

// Whether the span [from, to] covers the design next to its edge at `edge`
// (`side` -1: the design lies above it; 1: below it).
bool coversEdge(float from, float to, float edge, int side) {
    return side < 0 ? from <= edge + kSlack && to > edge + kSlack : to >= edge - kSlack && from < edge - kSlack;
}

using Quad = std::array<engine::Vertex, 4>;

// Mirrors an upright quad about the line at `edge` along x (`alongX`) or y,
// drawn kMarginStretch times wider, sampling only its column (row) at that
// line: beyond a side of the design, or of the quad itself.
void stretchAcross(Quad& q, bool alongX, float edge) {
    auto position = [alongX](engine::Vertex& v) -> float& { return alongX ? v.x : v.y; };
    auto texel = [alongX](engine::Vertex& v) -> float& { return alongX ? v.u : v.v; };
    // The picture's coordinate at the line, along the side that crosses it
    // (bottom-left to bottom-right runs along x, bottom-left to top-left along y).
    engine::Vertex& a = q[0];
    engine::Vertex& b = alongX ? q[1] : q[3];
    const float pa = position(a), pb = position(b);
    const float atEdge = pa == pb ? texel(a) : texel(a) + (edge - pa) / (pb - pa) * (texel(b) - texel(a));
    for (engine::Vertex& v : q) {
        position(v) = edge - (position(v) - edge) * kMarginStretch;
        texel(v) = atEdge + (texel(v) - atEdge) / kEdgeSqueeze;
    }
}

}  // namespace

bool isBackdrop(const engine::Vertex* quad, const engine::PictureLayout* layout, engine::Size design) {
    const Box whole = wholeBox(quad);
    const Box content = contentBox(quad, layout);
    return whole.x1 - whole.x0 >= design.width - kSlack && whole.y1 - whole.y0 >= design.height - kSlack &&
           content.x0 <= whole.x0 + kSlack && content.x1 >= whole.x1 - kSlack;
}

void addMarginQuads(const engine::Vertex* quad, const engine::PictureLayout* layout, float repeat, engine::Size design,
                    MarginCell cell, std::vector<engine::Vertex>& out) {
    const Box whole = wholeBox(quad);
    const float edgeY = cell.y < 0 ? 0 : design.height;
    if (cell.y) {
        const Box content = contentBox(quad, layout);
        const bool reaches = cell.y < 0 ? content.y0 <= whole.y0 + kSlack : content.y1 >= whole.y1 - kSlack;
        if (!reaches || !coversEdge(whole.y0, whole.y1, edgeY, cell.y)) return;
    }
    auto reachesCell = [&](float shiftX) { return whole.x1 + shiftX > cell.left && whole.x0 + shiftX < cell.right; };
    // A copy shifted along x, stretched across a line along x if one is
    // given, and across the design's edge above or below.
    auto add = [&](float shiftX, std::optional<float> stretchAtX) {
        Quad q{quad[0], quad[1], quad[2], quad[3]};
        for (engine::Vertex& v : q) v.x += shiftX;
        if (stretchAtX) stretchAcross(q, true, *stretchAtX);
        if (cell.y) stretchAcross(q, false, edgeY);
        out.insert(out.end(), q.begin(), q.end());
    };
    if (cell.x == 0) {
        add(0, std::nullopt);
    } else if (repeat > 0) {
        for (int k = -kMostStripCopies; k <= kMostStripCopies; ++k) {
            const float shift = static_cast<float>(k) * repeat;
            if (reachesCell(shift)) add(shift, std::nullopt);
        }
    } else if (coversEdge(whole.x0, whole.x1, cell.x < 0 ? 0 : design.width, cell.x)) {
        // Where it reaches past the design (a page sliding in) it shows
        // itself; beyond its own side, that side's column.
        const bool past = cell.x < 0 ? whole.x0 < -kSlack : whole.x1 > design.width + kSlack;
        if (past && reachesCell(0)) add(0, std::nullopt);
        add(0, cell.x < 0 ? whole.x0 : whole.x1);
    }
}

}  // namespace sdl
