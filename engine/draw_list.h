// The backend-neutral result of drawing a scene: textured triangles in design
// units, in draw order, consecutive triangles of one texture and blend mode
// batched together. Vertex y grows DOWNWARDS here (0 is the top edge of the
// design area), so a backend only scales to its window; the vertex layout
// matches the common (position, colour, uv) triangle APIs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Texture;

enum class Blend { Alpha, Additive };

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct DrawBatch {
    const Texture* texture;  // Texture::Kind::Solid for plain colour
    Blend blend;
    int firstIndex;
    int indexCount;
};

class DrawList {
public:
    // A list for a design area `designHeight` units tall (y is flipped against it).
    explicit DrawList(float designHeight) : designHeight_(designHeight) {}
    void clear();
    // A quad: corners in scene space (y up) in the order bottom-left, bottom-right,
    // top-right, top-left; uv of the bottom-left and top-right corners.
    void addQuad(const Texture* texture, Blend blend, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color3 color,
                 std::uint8_t alpha);

    // Marks the quads from number `firstQuad` on as tiles of an endless strip
    // that repeats every `period` units along x (a screen wider than the
    // design shows the next tiles there).
    void repeatQuadsFrom(std::size_t firstQuad, float period);
    // Marks the quads from number `firstQuad` on as shown only inside the
    // design area (a parked node's).
    void keepInsideDesignFrom(std::size_t firstQuad);
    std::size_t quadCount() const { return quads_.size(); }
    // Quad q's repeat (0: none); quad q is vertices 4q to 4q + 3.
    float repeatOf(std::size_t quad) const { return quad < quads_.size() ? quads_[quad].repeat : 0; }
    bool keptInsideDesign(std::size_t quad) const { return quad < quads_.size() && quads_[quad].insideDesign; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    float designHeight_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    // What a renderer needs to know of each quad where the screen shows more than the design.
    struct BeyondDesign {
        float repeat = 0;
        bool insideDesign = false;
    };
    std::vector<BeyondDesign> quads_;
};

}  // namespace engine
