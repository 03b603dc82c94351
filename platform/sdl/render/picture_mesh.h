// Turns the draw list's quads of one picture into the triangles worth
// drawing, from the picture's layout: the parts of its stored pixels, the
// opaque ones apart so they can be drawn without blending, or, for many
// copies in one batch, its eight-sided outline. Positions and colours come
// from the quad, so the picture lands exactly where the whole quad would have
// put it; texture coordinates address the stored (trimmed) pixels.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/picture_layout.h"

namespace sdl {

struct Triangles {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

class PictureMesh {
public:
    void clear() {
        opaque.clear();
        blended.clear();
    }
    // One quad of the draw list (bottom-left, bottom-right, top-right, top-left,
    // with an axis-aligned texture rectangle over the full picture): its parts,
    // the opaque ones into `opaque` when `opaqueAllowed`, the others into `blended`.
    void addParts(const SDL_Vertex* quad, const engine::PictureLayout& layout, bool opaqueAllowed);
    // The output corners of the quad's opaque parts (as addParts finds them),
    // top-left, top-right, bottom-right, bottom-left of the picture, into `out`.
    void opaqueCorners(const SDL_Vertex* quad, const engine::PictureLayout& layout,
                       std::vector<std::array<SDL_FPoint, 4>>& out);
    // The same quad cut to the stored pixels only, into `blended`.
    void addBox(const SDL_Vertex* quad, const engine::PictureLayout& layout);
    // The same quad as its outline, into `blended`; quads that show only part
    // of the picture fall back to their parts.
    void addOutline(const SDL_Vertex* quad, const engine::PictureLayout& layout);

    Triangles opaque;
    Triangles blended;

    // A part of the picture cut to the quad's texture rectangle, in stored pixels.
    struct Part {
        float x0, y0, x1, y1;
        bool opaque;  // drawn into `opaque`
    };

    // The parts' corners by the line they lie on, sorted: (y, x) on the lines
    // across, (x, y) on the lines down.
    struct CornerIndex {
        std::vector<std::pair<float, float>> across, down;
    };

private:
    std::vector<Part> parts_;
    CornerIndex corners_;
    std::array<std::vector<float>, 4> edges_;  // the corners on each edge of a part
};

}  // namespace sdl
