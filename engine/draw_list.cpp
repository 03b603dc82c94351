// Draw-list building with batching of consecutive quads that share a texture.
#include "engine/draw_list.h"

namespace engine {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    quads_.clear();
}

// Quads before firstQuad keep their setting, and an index at or past the end changes nothing.
void DrawList::repeatQuadsFrom(std::size_t firstQuad, float period) {
    for (std::size_t q = firstQuad; q < quads_.size(); ++q) quads_[q].repeat = period;
}

void DrawList::keepInsideDesignFrom(std::size_t firstQuad) {
    for (std::size_t q = firstQuad; q < quads_.size(); ++q) quads_[q].insideDesign = true;
}

void DrawList::addQuad(const Texture* texture, Blend blend, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color3 color,
                       std::uint8_t alpha) {
    // Pairs with corners by index, so corners[0] gets uvMin and corners[2] gets uvMax.
    const Vec2 uv[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {corners[i].x, designHeight_ - corners[i].y, color.r, color.g, color.b, alpha, uv[i].x, uv[i].y});
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend)
        batches_.push_back({texture, blend, static_cast<int>(indices_.size()), 0});
    // Two triangles share the 0-2 diagonal; the second quad, with base 4, adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batches_.back().indexCount += 6;
    // One entry per quad keeps quads_[q] in step with vertices 4q to 4q+3.
    quads_.push_back({});
}

}  // namespace engine
