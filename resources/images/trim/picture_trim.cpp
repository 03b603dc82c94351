// The trimming and the mesh of a picture's visible pixels.
//
// The mesh is made band by band (kBand rows): each band is split along x into
// runs that are clear, opaque or neither, judged over every texel a bilinear
// sample of the run can touch (one more row and column on each side); short
// opaque and clear runs join their neighbours, since a part more costs more
// than it saves; equal runs of neighbouring bands merge into one part, and an
// opaque part takes the opaque rows of a blended one of the same columns
// beside it.
#include "picture_trim.h"

#include <algorithm>
#include <climits>

namespace trim {
namespace {

constexpr int kBand = 64;
constexpr int kShortestOpaqueRun = 64;
constexpr int kShortestClearRun = 64;

enum class Fill { Clear, Opaque, Blended };

struct Run {
    int x0, x1;
    Fill fill;
};

struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;  // x1, y1 past the end
    bool empty() const { return x1 <= x0; }
};

Box visibleBox(const Rgba& p) {
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.alpha(x, y) != 0) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

Rgba crop(const Rgba& p, int x0, int y0, int x1, int y1) {
    Rgba out{x1 - x0, y1 - y0, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = y0; y < y1; ++y) {
        auto row = p.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * p.width + x0) * 4;
        out.pixels.insert(out.pixels.end(), row, row + static_cast<std::ptrdiff_t>(out.width) * 4);
    }
    return out;
}

// The runs of one band of rows [y0, y1) of the stored pixels.
std::vector<Run> bandRuns(const Rgba& p, int y0, int y1) {
    const int w = p.width;
    const int r0 = std::max(0, y0 - 1), r1 = std::min(p.height, y1 + 1);
    std::vector<char> any(w, 0), all(w, 1);
    for (int x = 0; x < w; ++x)
        for (int y = r0; y < r1; ++y) {
            const std::uint8_t a = p.alpha(x, y);
            any[x] |= a != 0;
            all[x] &= a == 255;
        }
    std::vector<Run> runs;
    for (int x = 0; x < w; ++x) {
        bool anyNear = false, allNear = true;
        for (int k = std::max(0, x - 1); k <= std::min(w - 1, x + 1); ++k) {
            anyNear |= any[k] != 0;
            allNear &= all[k] != 0;
        }
        const Fill f = !anyNear ? Fill::Clear : allNear ? Fill::Opaque : Fill::Blended;
        if (!runs.empty() && runs.back().fill == f) runs.back().x1 = x + 1;
        else runs.push_back({x, x + 1, f});
    }
    // Short opaque runs, and short clear gaps between drawn runs, are drawn blended.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        const int length = r.x1 - r.x0;
        const bool inner = i > 0 && i + 1 < runs.size();
        if ((r.fill == Fill::Opaque && length < kShortestOpaqueRun) ||
            (r.fill == Fill::Clear && inner && length < kShortestClearRun))
            r.fill = Fill::Blended;
    }
    std::vector<Run> merged;
    for (const Run& r : runs) {
        if (!merged.empty() && merged.back().fill == r.fill) merged.back().x1 = r.x1;
        else merged.push_back(r);
    }
    return merged;
}

// Whether every texel a bilinear sample of row y, columns [x0, x1), can touch is opaque.
bool rowOpaque(const Rgba& p, int y, int x0, int x1) {
    for (int j = std::max(0, y - 1); j <= std::min(p.height - 1, y + 1); ++j)
        for (int x = std::max(0, x0 - 1); x <= std::min(p.width - 1, x1); ++x)
            if (p.alpha(x, j) != 255) return false;
    return true;
}

// Bands are coarse: an opaque part takes over the rows of a blended part of
// the same columns just above or below it that are opaque too.
void growOpaque(const Rgba& p, std::vector<engine::PictureRect>& parts) {
    for (engine::PictureRect& o : parts) {
        if (!o.opaque) continue;
        for (engine::PictureRect& b : parts) {
            if (b.opaque || b.x0 != o.x0 || b.x1 != o.x1) continue;
            if (b.y1 == o.y0)
                while (b.y0 < b.y1 && rowOpaque(p, b.y1 - 1, b.x0, b.x1)) --b.y1, --o.y0;
            if (b.y0 == o.y1)
                while (b.y0 < b.y1 && rowOpaque(p, b.y0, b.x0, b.x1)) ++b.y0, ++o.y1;
        }
    }
    std::erase_if(parts, [](const engine::PictureRect& r) { return r.y0 >= r.y1; });
}

std::vector<engine::PictureRect> parts(const Rgba& p) {
    std::vector<engine::PictureRect> done, open;
    for (int y0 = 0; y0 < p.height; y0 += kBand) {
        const int y1 = std::min(p.height, y0 + kBand);
        std::vector<engine::PictureRect> band;
        for (const Run& r : bandRuns(p, y0, y1))
            if (r.fill != Fill::Clear) band.push_back({r.x0, y0, r.x1, y1, r.fill == Fill::Opaque});
        // A part the band above ended with the same run grows down; the others are done.
        std::vector<engine::PictureRect> next;
        for (engine::PictureRect& r : band) {
            auto same = std::find_if(open.begin(), open.end(), [&](const engine::PictureRect& o) {
                return o.x0 == r.x0 && o.x1 == r.x1 && o.opaque == r.opaque && o.y1 == r.y0;
            });
            if (same != open.end()) {
                r.y0 = same->y0;
                open.erase(same);
            }
            next.push_back(r);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    growOpaque(p, done);
    return done;
}

// The box of the stored pixels cut by the four 45-degree lines that touch the
// visible pixels' squares grown by one pixel; corners from the top edge's left
// end, clockwise on screen.
std::array<std::array<std::int16_t, 2>, 8> outline(const Rgba& p) {
    int s1 = INT_MAX, s2 = INT_MIN, d1 = INT_MAX, d2 = INT_MIN;  // x + y and x - y
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.alpha(x, y) != 0) {
                s1 = std::min(s1, x + y - 2);
                s2 = std::max(s2, x + y + 4);
                d1 = std::min(d1, x - y - 3);
                d2 = std::max(d2, x - y + 3);
            }
    const int L = 0, T = 0, R = p.width, B = p.height;
    if (s1 == INT_MAX) return {};
    auto corner = [&](int x, int y) {
        return std::array<std::int16_t, 2>{static_cast<std::int16_t>(std::clamp(x, L, R)),
                                           static_cast<std::int16_t>(std::clamp(y, T, B))};
    };
    return {corner(s1 - T, T), corner(d2 + T, T), corner(R, R - d2), corner(R, s2 - R),
            corner(s2 - B, B), corner(d1 + B, B), corner(L, L - d1), corner(L, s1 - L)};
}

}  // namespace

Trimmed trimPicture(const Rgba& picture) {
    Trimmed t;
    engine::PictureLayout& l = t.layout;
    l.fullWidth = picture.width;
    l.fullHeight = picture.height;
    Box box = visibleBox(picture);
    if (box.empty()) box = {0, 0, 1, 1};  // nothing visible: keep one clear pixel
    l.offsetX = std::max(0, box.x0 - 1);
    l.offsetY = std::max(0, box.y0 - 1);
    const int x1 = std::min(picture.width, box.x1 + 1), y1 = std::min(picture.height, box.y1 + 1);
    t.pixels = crop(picture, l.offsetX, l.offsetY, x1, y1);
    l.width = t.pixels.width;
    l.height = t.pixels.height;
    l.parts = parts(t.pixels);
    // A picture too patchy for the layout's part limit is drawn as one blended part.
    if (l.parts.size() > engine::kMaxPictureParts) l.parts = {{0, 0, l.width, l.height, false}};
    l.outline = outline(t.pixels);
    return t;
}

}  // namespace trim
