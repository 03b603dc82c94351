// Mapping the picture's stored pixels through the quad that places it.
#include "platform/sdl/render/picture_mesh.h"

#include <algorithm>
#include <array>

namespace sdl {
namespace {

// Where a point of the full picture (in its pixels, y down) lands through a
// quad, and which stored texel it samples.
class QuadMap {
public:
    QuadMap(const SDL_Vertex* q, const engine::PictureLayout& l) : q_(q), l_(l) {
        ua_ = q[0].tex_coord.x * l.fullWidth;
        ub_ = q[1].tex_coord.x * l.fullWidth;
        va_ = q[0].tex_coord.y * l.fullHeight;
        vd_ = q[3].tex_coord.y * l.fullHeight;
    }
    bool flat() const { return ua_ == ub_ || va_ == vd_; }
    // The quad's texture rectangle in full-picture pixels.
    float left() const { return std::min(ua_, ub_); }
    float right() const { return std::max(ua_, ub_); }
    float top() const { return std::min(va_, vd_); }
    float bottom() const { return std::max(va_, vd_); }
    bool showsWholePicture() const {
        return left() <= 0 && top() <= 0 && right() >= l_.fullWidth && bottom() >= l_.fullHeight;
    }
    // A vertex at stored pixel (x, y).
    SDL_Vertex at(float x, float y) const {
        const float fu = (x + l_.offsetX - ua_) / (ub_ - ua_), fv = (y + l_.offsetY - va_) / (vd_ - va_);
        const SDL_FPoint o = q_[0].position;
        const SDL_FPoint alongU{q_[1].position.x - o.x, q_[1].position.y - o.y};
        const SDL_FPoint alongV{q_[3].position.x - o.x, q_[3].position.y - o.y};
        return SDL_Vertex{{o.x + fu * alongU.x + fv * alongV.x, o.y + fu * alongU.y + fv * alongV.y},
                          q_[0].color,
                          {x / static_cast<float>(l_.width), y / static_cast<float>(l_.height)}};
    }

private:
    const SDL_Vertex* q_;
    const engine::PictureLayout& l_;
    float ua_, ub_, va_, vd_;
};

void addRect(Triangles& out, const QuadMap& map, float x0, float y0, float x1, float y1) {
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), {map.at(x0, y1), map.at(x1, y1), map.at(x1, y0), map.at(x0, y0)});
    for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + k);
}

// The picture's parts cut to the quad's texture rectangle, into `out`.
void cutParts(const QuadMap& map, const engine::PictureLayout& l, bool opaqueAllowed,
              std::vector<PictureMesh::Part>& out) {
    const float x0 = map.left() - l.offsetX, x1 = map.right() - l.offsetX;
    const float y0 = map.top() - l.offsetY, y1 = map.bottom() - l.offsetY;
    out.clear();
    for (const engine::PictureRect& r : l.parts) {
        const float a = std::max<float>(r.x0, x0), b = std::min<float>(r.x1, x1);
        const float c = std::max<float>(r.y0, y0), d = std::min<float>(r.y1, y1);
        if (a < b && c < d) out.push_back({a, c, b, d, r.opaque && opaqueAllowed});
    }
}

// How many corners of other parts, on average per part, may split the edges
// of a picture's parts. Parts that do not overlap (as the asset pipeline makes
// them) put each corner inside at most two edges of each of its two lines,
// so they stay far below it; overlapping parts in a hostile file would split
// without end, and the parts past the budget are drawn unsplit instead.
constexpr std::size_t kSplitsPerPart = 16;

// Every part's corners, keyed by the line they lie on and sorted, so that the
// corners on one edge are found by a binary search: the lines y = const
// (`across`, positions x) and x = const (`down`, positions y).
void indexCorners(const std::vector<PictureMesh::Part>& parts, PictureMesh::CornerIndex& index) {
    auto& [across, down] = index;
    across.clear();
    down.clear();
    for (const PictureMesh::Part& q : parts) {
        for (float y : {q.y0, q.y1})
            for (float x : {q.x0, q.x1}) {
                across.emplace_back(y, x);
                down.emplace_back(x, y);
            }
    }
    for (auto* corners : {&across, &down}) {
        std::sort(corners->begin(), corners->end());
        corners->erase(std::unique(corners->begin(), corners->end()), corners->end());
    }
}

// The corners on `line` strictly between `from` and `to`, in order, into
// `out`; false (and `out` incomplete) when there are more than `most`.
bool cornersOnEdge(const std::vector<std::pair<float, float>>& corners, float line, float from, float to,
                   std::size_t most, std::vector<float>& out) {
    out.clear();
    auto at = std::upper_bound(corners.begin(), corners.end(), std::pair{line, from});
    for (; at != corners.end() && at->first == line && at->second < to; ++at) {
        if (out.size() == most) return false;
        out.push_back(at->second);
    }
    return true;
}

// One part as triangles into `out`. A neighbour's corner in the middle of an
// edge (a T-junction) would leave a crack a pixel wide where the picture is
// turned, so the edge is split there and both sides share the very same
// vertices; `splitsLeft` is what the picture may still spend on splitting.
void addPart(Triangles& out, const QuadMap& map, const PictureMesh::CornerIndex& corners, const PictureMesh::Part& r,
             std::array<std::vector<float>, 4>& edges, std::size_t& splitsLeft) {
    auto& [top, right, bottom, left] = edges;
    const bool split =
        cornersOnEdge(corners.across, r.y0, r.x0, r.x1, splitsLeft, top) &&
        cornersOnEdge(corners.down, r.x1, r.y0, r.y1, splitsLeft - top.size(), right) &&
        cornersOnEdge(corners.across, r.y1, r.x0, r.x1, splitsLeft - top.size() - right.size(), bottom) &&
        cornersOnEdge(corners.down, r.x0, r.y0, r.y1, splitsLeft - top.size() - right.size() - bottom.size(), left);
    const std::size_t splits = top.size() + right.size() + bottom.size() + left.size();
    if (!split || splits == 0) {
        if (!split) splitsLeft = 0;
        addRect(out, map, r.x0, r.y0, r.x1, r.y1);
        return;
    }
    splitsLeft -= splits;
    // The outline, clockwise from the top-left corner, as a fan around the centre.
    const int centre = static_cast<int>(out.vertices.size());
    out.vertices.push_back(map.at((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2));
    const int first = centre + 1;
    out.vertices.push_back(map.at(r.x0, r.y0));
    for (float x : top) out.vertices.push_back(map.at(x, r.y0));
    out.vertices.push_back(map.at(r.x1, r.y0));
    for (float y : right) out.vertices.push_back(map.at(r.x1, y));
    out.vertices.push_back(map.at(r.x1, r.y1));
    for (auto x = bottom.rbegin(); x != bottom.rend(); ++x) out.vertices.push_back(map.at(*x, r.y1));
    out.vertices.push_back(map.at(r.x0, r.y1));
    for (auto y = left.rbegin(); y != left.rend(); ++y) out.vertices.push_back(map.at(r.x0, *y));
    const int last = static_cast<int>(out.vertices.size()) - 1;
    for (int k = first; k <= last; ++k)
        for (int v : {centre, k, k == last ? first : k + 1}) out.indices.push_back(v);
}

}  // namespace

void PictureMesh::addParts(const SDL_Vertex* quad, const engine::PictureLayout& l, bool opaqueAllowed) {
    const QuadMap map(quad, l);
    if (map.flat()) return;
    cutParts(map, l, opaqueAllowed, parts_);
    indexCorners(parts_, corners_);
    std::size_t splitsLeft = kSplitsPerPart * parts_.size();
    for (const Part& r : parts_) addPart(r.opaque ? opaque : blended, map, corners_, r, edges_, splitsLeft);
}

void PictureMesh::opaqueCorners(const SDL_Vertex* quad, const engine::PictureLayout& l,
                                std::vector<std::array<SDL_FPoint, 4>>& out) {
    const QuadMap map(quad, l);
    if (map.flat()) return;
    cutParts(map, l, true, parts_);
    for (const Part& r : parts_)
        if (r.opaque)
            out.push_back({map.at(r.x0, r.y0).position, map.at(r.x1, r.y0).position, map.at(r.x1, r.y1).position,
                           map.at(r.x0, r.y1).position});
}

void PictureMesh::addBox(const SDL_Vertex* quad, const engine::PictureLayout& l) {
    const QuadMap map(quad, l);
    if (map.flat()) return;
    const float a = std::max(0.0f, map.left() - l.offsetX), b = std::min<float>(l.width, map.right() - l.offsetX);
    const float c = std::max(0.0f, map.top() - l.offsetY), d = std::min<float>(l.height, map.bottom() - l.offsetY);
    if (a < b && c < d) addRect(blended, map, a, c, b, d);
}

void PictureMesh::addOutline(const SDL_Vertex* quad, const engine::PictureLayout& l) {
    const QuadMap map(quad, l);
    if (map.flat()) return;
    if (!map.showsWholePicture()) {
        addParts(quad, l, false);
        return;
    }
    const int base = static_cast<int>(blended.vertices.size());
    for (const auto& corner : l.outline) blended.vertices.push_back(map.at(corner[0], corner[1]));
    for (int k = 1; k + 1 < static_cast<int>(l.outline.size()); ++k)
        for (int i : {0, k, k + 1}) blended.indices.push_back(base + i);
}

}  // namespace sdl
