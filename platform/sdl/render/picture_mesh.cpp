// Mapping the picture's stored pixels through the quad that places it.
#include "platform/sdl/render/picture_mesh.h"

#include <algorithm>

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

}  // namespace

void PictureMesh::addParts(const SDL_Vertex* quad, const engine::PictureLayout& l, bool opaqueAllowed) {
    const QuadMap map(quad, l);
    if (map.flat()) return;
    // The quad's texture rectangle in stored pixels: parts are cut to it.
    const float x0 = map.left() - l.offsetX, x1 = map.right() - l.offsetX;
    const float y0 = map.top() - l.offsetY, y1 = map.bottom() - l.offsetY;
    for (const engine::PictureRect& r : l.parts) {
        const float a = std::max<float>(r.x0, x0), b = std::min<float>(r.x1, x1);
        const float c = std::max<float>(r.y0, y0), d = std::min<float>(r.y1, y1);
        if (a >= b || c >= d) continue;
        addRect(r.opaque && opaqueAllowed ? opaque : blended, map, a, c, b, d);
    }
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
