// Which quads fill the margins around the design area, and how: a still
// backdrop by its column or row along the edge it covers, a strip by its own
// tiles and their copies a period apart, nothing for a backdrop parked beside
// the design or one that does not reach the picture's edge above or below.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/render/margin_fill.h"

namespace {

constexpr engine::Size kDesign{1096, 640};

// An upright quad over [x0, x1] x [y0, y1] (draw-list space, y down) showing its whole picture.
std::vector<engine::Vertex> uprightQuad(float x0, float x1, float y0 = 0, float y1 = 640) {
    return {{x0, y1, 255, 255, 255, 255, 0, 1},
            {x1, y1, 255, 255, 255, 255, 1, 1},
            {x1, y0, 255, 255, 255, 255, 1, 0},
            {x0, y0, 255, 255, 255, 255, 0, 0}};
}

struct MarginCase {
    const char* name;
    float x0, x1;               // the backdrop's quad along x
    float repeat;               // its strip's period (0: a still backdrop)
    sdl::MarginCell cell;       // the margin filled
    std::vector<float> shifts;  // the strip copies' shifts along x, in order (still: none)
    int quads;                  // how many quads fill the cell
};

TEST(MarginFill, EachKindOfBackdropFillsTheMarginItsOwnWay) {
    const sdl::MarginCell left{-1, 0, -150, 0}, right{1, 0, 1096, 1246}, top{0, -1, 0, 1096}, topLeft{-1, -1, -150, 0};
    const MarginCase cases[] = {
        {"a still backdrop, left", 0, 1096, 0, left, {}, 1},
        {"a still backdrop, right", 0, 1096, 0, right, {}, 1},
        {"a still backdrop, above", 0, 1096, 0, top, {}, 1},
        {"a still backdrop, in the corner", 0, 1096, 0, topLeft, {}, 1},
        {"a page parked left of the design", -1096, 0, 0, left, {}, 0},
        {"a page sliding in from the left: itself, then its own side's column", -500, 596, 0, left, {}, 2},
        {"a page parked right of the design", 1096, 2192, 0, right, {}, 0},
        {"a strip tile over the design, left: its partner's copy fills it, not it", 0, 1100, 2190, left, {}, 0},
        {"a strip tile over the design, right: itself reaches past it", 0, 1100, 2190, right, {0}, 1},
        {"the strip's next tile, right: itself", 1095, 2195, 2190, right, {0}, 1},
        {"the strip's next tile, left: its copy", 1095, 2195, 2190, left, {-2190}, 1},
        {"a strip tile far off: none of its copies reach", 3000, 4100, 2190, left, {}, 0},
    };
    for (const MarginCase& c : cases) {
        const std::vector<engine::Vertex> q = uprightQuad(c.x0, c.x1);
        std::vector<engine::Vertex> out;
        sdl::addMarginQuads(q.data(), nullptr, c.repeat, kDesign, c.cell, out);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(4 * c.quads)) << c.name;
        for (std::size_t k = 0; k < c.shifts.size(); ++k)
            EXPECT_FLOAT_EQ(out[4 * k].x - q[0].x, c.shifts[k]) << c.name << ", copy " << k;
        if (c.repeat > 0 || c.quads == 0) continue;
        // A still backdrop's last quad samples only its column (row) at the
        // edge: across the whole cell, its picture coordinate stays within a
        // sixteenth of the picture of that edge.
        float uLow = 1, uHigh = 0, vLow = 1, vHigh = 0;
        for (auto v = out.end() - 4; v != out.end(); ++v) {
            uLow = std::min(uLow, v->u), uHigh = std::max(uHigh, v->u);
            vLow = std::min(vLow, v->v), vHigh = std::max(vHigh, v->v);
        }
        const float edgeU = c.cell.x < 0 ? 0 : 1, edgeV = c.cell.y < 0 ? 0 : 1;
        if (c.cell.x) {
            EXPECT_NEAR(uLow, edgeU, 1.0f / 16) << c.name;
            EXPECT_NEAR(uHigh, edgeU, 1.0f / 16) << c.name;
        }
        if (c.cell.y) {
            EXPECT_NEAR(vLow, edgeV, 1.0f / 16) << c.name;
            EXPECT_NEAR(vHigh, edgeV, 1.0f / 16) << c.name;
        }
    }
}

TEST(MarginFill, AboveAndBelowOnlyBackdropsThatReachThePicturesEdgeThereGoOn) {
    // Water whose drawing starts halfway down its picture: nothing of it above
    // the design, its bottom row below.
    engine::PictureLayout water;
    water.fullWidth = 1096, water.fullHeight = 640;
    water.offsetX = 0, water.offsetY = 320, water.width = 1096, water.height = 320;
    const std::vector<engine::Vertex> q = uprightQuad(0, 1096);
    std::vector<engine::Vertex> above, below;
    sdl::addMarginQuads(q.data(), &water, 0, kDesign, {0, -1, 0, 1096}, above);
    sdl::addMarginQuads(q.data(), &water, 0, kDesign, {0, 1, 0, 1096}, below);
    EXPECT_TRUE(above.empty());
    EXPECT_EQ(below.size(), 4u);
}

TEST(MarginFill, OnlyPicturesCoveringTheDesignWithDrawingAcrossItAreBackdrop) {
    engine::PictureLayout hud;  // a design-sized canvas holding a counter in a corner
    hud.fullWidth = 1096, hud.fullHeight = 640;
    hud.offsetX = 20, hud.offsetY = 20, hud.width = 200, hud.height = 80;
    const std::vector<engine::Vertex> full = uprightQuad(0, 1096), burst = uprightQuad(200, 900, -100, 740);
    EXPECT_TRUE(sdl::isBackdrop(full.data(), nullptr, kDesign));
    EXPECT_FALSE(sdl::isBackdrop(full.data(), &hud, kDesign));
    EXPECT_FALSE(sdl::isBackdrop(burst.data(), nullptr, kDesign));
}

}  // namespace
