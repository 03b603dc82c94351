// libFuzzer target for the picture layout chunk, as found in a PNG's bytes
// and as the chunk's own data: any input is refused or read as a layout within
// the limits (parts inside the stored pixels, no more than the part limit)
// that encodes back to a chunk read the same way, and whose mesh, however the
// parts lie, holds a bounded number of vertices and only indices inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/picture_layout.h"
#include "platform/sdl/render/picture_mesh.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

bool sameLayout(const engine::PictureLayout& a, const engine::PictureLayout& b) {
    if (a.fullWidth != b.fullWidth || a.fullHeight != b.fullHeight || a.offsetX != b.offsetX ||
        a.offsetY != b.offsetY || a.width != b.width || a.height != b.height || a.outline != b.outline ||
        a.parts.size() != b.parts.size())
        return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        const engine::PictureRect &p = a.parts[i], &q = b.parts[i];
        if (p.x0 != q.x0 || p.y0 != q.y0 || p.x1 != q.x1 || p.y1 != q.y1 || p.opaque != q.opaque) return false;
    }
    return true;
}

void checkMeshIndices(const sdl::Triangles& t) {
    for (int index : t.indices) check(index >= 0 && static_cast<std::size_t>(index) < t.vertices.size());
}

void checkLayout(const engine::PictureLayout& l) {
    check(l.parts.size() <= engine::kMaxPictureParts);
    for (const engine::PictureRect& r : l.parts) check(0 <= r.x0 && r.x0 < r.x1 && r.x1 <= l.width);
    const std::vector<std::uint8_t> again = engine::encodePictureLayout(l);
    const std::optional<engine::PictureLayout> back = engine::decodePictureLayout(again.data(), again.size());
    check(back && sameLayout(*back, l));

    // The whole picture turned a little, as a sprite may be drawn.
    const float w = static_cast<float>(l.fullWidth), h = static_cast<float>(l.fullHeight);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {
        {{0, h}, white, {0, 1}}, {{w, h + 3}, white, {1, 1}}, {{w + 3, 0}, white, {1, 0}}, {{3, -3}, white, {0, 0}}};
    sdl::PictureMesh mesh;
    mesh.addParts(quad, l, true);
    mesh.addOutline(quad, l);
    checkMeshIndices(mesh.opaque);
    checkMeshIndices(mesh.blended);
    // Per part at most a fan of a centre, four corners and its share of the split budget; plus the outline.
    check(mesh.opaque.vertices.size() + mesh.blended.vertices.size() <= l.parts.size() * (5 + 16) * 2 + 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto layout = engine::decodePictureLayout(data, size)) checkLayout(*layout);
    if (auto layout = engine::findPictureLayout(data, size)) checkLayout(*layout);
    return 0;
}
