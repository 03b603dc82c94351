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

// The corners of the other parts that lie inside one edge of `r` (strictly
// between its ends), as positions along that edge, in order: the edge from
// (x0, y) to (x1, y) when `across`, else from (x, y0) to (x, y1).
void cornersOnEdge(const std::vector<PictureMesh::Part>& parts, bool across, float line, float from, float to,
                   std::vector<float>& out) {
    out.clear();
    for (const PictureMesh::Part& q : parts) {
        const bool touches = across ? (q.y0 == line || q.y1 == line) : (q.x0 == line || q.x1 == line);
        if (!touches) continue;
        for (float at : across ? std::array<float, 2>{q.x0, q.x1} : std::array<float, 2>{q.y0, q.y1})
            if (from < at && at < to) out.push_back(at);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// One part as triangles into `out`. A neighbour's corner in the middle of an
// edge (a T-junction) would leave a crack a pixel wide where the picture is
// turned, so the edge is split there and both sides share the very same
// vertices.
void addPart(Triangles& out, const QuadMap& map, const std::vector<PictureMesh::Part>& parts,
             const PictureMesh::Part& r, std::array<std::vector<float>, 4>& edges) {
    auto& [top, right, bottom, left] = edges;
    cornersOnEdge(parts, true, r.y0, r.x0, r.x1, top);
    cornersOnEdge(parts, false, r.x1, r.y0, r.y1, right);
    cornersOnEdge(parts, true, r.y1, r.x0, r.x1, bottom);
    cornersOnEdge(parts, false, r.x0, r.y0, r.y1, left);
    if (top.empty() && right.empty() && bottom.empty() && left.empty()) {
        addRect(out, map, r.x0, r.y0, r.x1, r.y1);
        return;
    }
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
    for (const Part& r : parts_) addPart(r.opaque ? opaque : blended, map, parts_, r, edges_);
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
