// A picture's layout chunk from a hostile file: too many parts are refused
// before any is read, and parts that overlap (which the asset pipeline never
// makes) cannot make the mesh grow past a fixed number of vertices per part.
#include <gtest/gtest.h>

#include "engine/picture_layout.h"
#include "platform/sdl/render/picture_mesh.h"

using namespace engine;

namespace {

PictureLayout withParts(std::size_t count, int side) {
    PictureLayout l;
    l.fullWidth = l.fullHeight = l.width = l.height = side;
    l.parts.resize(count);
    return l;
}

// Parts nested one inside the next, all on one top line: each top edge holds
// every other part's corners.
PictureLayout nested(std::size_t count) {
    const int side = static_cast<int>(2 * count + 2);
    PictureLayout l = withParts(count, side);
    for (std::size_t i = 0; i < count; ++i) {
        const int k = static_cast<int>(i);
        l.parts[i] = {k, 0, side - k, k + 1 + static_cast<int>(count), false};
    }
    return l;
}

TEST(PictureLayoutBounds, AChunkWithMorePartsThanTheLimitIsRefused) {
    for (std::size_t count : {kMaxPictureParts, kMaxPictureParts + 1, std::size_t{1'700'000}}) {
        SCOPED_TRACE(count);
        PictureLayout l = withParts(count, 64);
        for (PictureRect& r : l.parts) r = {0, 0, 64, 64, false};
        const std::vector<std::uint8_t> bytes = encodePictureLayout(l);
        EXPECT_EQ(decodePictureLayout(bytes.data(), bytes.size()).has_value(), count <= kMaxPictureParts);
    }
}

TEST(PictureLayoutBounds, OverlappingPartsMakeAMeshOfBoundedSize) {
    const PictureLayout l = nested(kMaxPictureParts);
    const float side = static_cast<float>(l.fullWidth);
    // The whole picture, upright, at the origin: bottom-left, bottom-right, top-right, top-left.
    const SDL_Vertex quad[4] = {{{0, side}, {255, 255, 255, 255}, {0, 1}},
                                {{side, side}, {255, 255, 255, 255}, {1, 1}},
                                {{side, 0}, {255, 255, 255, 255}, {1, 0}},
                                {{0, 0}, {255, 255, 255, 255}, {0, 0}}};
    sdl::PictureMesh mesh;
    mesh.addParts(quad, l, true);
    const sdl::Triangles& t = mesh.blended;
    // A fan of five corners and a centre per part, and at most the split budget on top.
    EXPECT_LE(t.vertices.size(), l.parts.size() * (5 + 16));
    EXPECT_GE(t.vertices.size(), l.parts.size() * 4);
    for (int index : t.indices) ASSERT_LT(static_cast<std::size_t>(index), t.vertices.size());
}

// Parts side by side whose corners meet mid-edge keep their splits (no crack
// where the picture is turned): a wide part above two narrow ones.
TEST(PictureLayoutBounds, PartsThatMeetMidEdgeStillShareTheirCorners) {
    PictureLayout l = withParts(3, 10);
    l.parts = {{0, 0, 10, 5, false}, {0, 5, 4, 10, false}, {4, 5, 10, 10, false}};
    const SDL_Vertex quad[4] = {{{0, 10}, {255, 255, 255, 255}, {0, 1}},
                                {{10, 10}, {255, 255, 255, 255}, {1, 1}},
                                {{10, 0}, {255, 255, 255, 255}, {1, 0}},
                                {{0, 0}, {255, 255, 255, 255}, {0, 0}}};
    sdl::PictureMesh mesh;
    mesh.addParts(quad, l, false);
    const auto& v = mesh.blended.vertices;
    // The wide part as a fan: its centre, four corners and the one at x = 4 on its bottom edge.
    ASSERT_GE(v.size(), 6u);
    bool splitAtFour = false;
    for (std::size_t i = 1; i < 6; ++i) splitAtFour |= v[i].position.x == 4 && v[i].position.y == 5;
    EXPECT_TRUE(splitAtFour);
}

}  // namespace
