// The game's scrolling strips (backdrops and water) drawn by the desktop
// renderer, with its linear filtering as a player sees them, at 300 moments
// spread over their first crossing and a whole loop:
// where the two tiles of a strip meet, the strip covers the screen as fully as
// it does a few pixels to either side, so no seam ever opens, and no more
// (a see-through strip would show darker where its tiles overlap).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/sdl/render/software_canvas.h"
#include "platform/sdl/render/solid_rect.h"
#include "support/game_under_renderer.h"

namespace {

struct Strip {
    const char* scene;
    const char* front;
    const char* back;
    double loopSeconds;     // the first crossing (a third of it) and one whole loop after it
    std::vector<int> rows;  // screen rows (from the top) where the strip is drawn
};

void PrintTo(const Strip& strip, std::ostream* os) { *os << strip.scene << " " << strip.front; }

// How much of a pixel the strip covers, from the same moment drawn over black and over white.
float coverage(SDL_Color overBlack, SDL_Color overWhite) {
    const int seen = (overWhite.r - overBlack.r) + (overWhite.g - overBlack.g) + (overWhite.b - overBlack.b);
    return 1.0f - static_cast<float>(seen) / (3 * 255.0f);
}

class StripSeams : public ::testing::TestWithParam<Strip>, protected testing_support::GameUnderRenderer {
protected:
    // Shows only the strip's two tiles over a plain backdrop of the given colour.
    void isolate(engine::Node* layer, const std::vector<engine::Node*>& keep, sdl::SolidRect* backdrop,
                 engine::Color3 colour) {
        for (const auto& child : layer->children())
            child->setVisible(std::find(keep.begin(), keep.end(), child.get()) != keep.end());
        backdrop->setVisible(true);
        backdrop->setColor(colour);
    }
};

TEST_P(StripSeams, TheTilesMeetWithoutAGapAtEveryMomentOfTheLoop) {
    const Strip& strip = GetParam();
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    ASSERT_TRUE(game.open(strip.scene));
    engine::Node* front = game.node(strip.front);
    engine::Node* back = game.node(strip.back);
    ASSERT_TRUE(front && back);
    const float width = static_cast<engine::Sprite*>(front)->contentSize().width;
    ASSERT_GT(width, 1000) << "the strip pictures are not built";
    engine::Node* layer = front->parent();
    auto* backdrop = layer->addChild(sdl::SolidRect::make({1096, 640}, {0, 0, 0}), -1000);
    backdrop->setPosition(548, 320);
    sdl::WindowlessCanvas canvas(1096, 640, fonts, headless::defaultAssetDir());
    ASSERT_TRUE(canvas.ok()) << "no OpenGL context for the offscreen canvas: " << canvas.error();

    constexpr int kMoments = 300;
    int joinsSeen = 0;
    std::vector<std::vector<SDL_Color>> overBlack(strip.rows.size(), std::vector<SDL_Color>(1096));
    for (int i = 0; i < kMoments; ++i) {
        game.wait(strip.loopSeconds / kMoments);
        isolate(layer, {front, back}, backdrop, {0, 0, 0});
        canvas.draw(game.runtime().stage());
        for (std::size_t r = 0; r < strip.rows.size(); ++r)
            for (int x = 0; x < 1096; ++x) overBlack[r][x] = canvas.pixel(x, strip.rows[r]);
        isolate(layer, {front, back}, backdrop, {255, 255, 255});
        canvas.draw(game.runtime().stage());

        // The join on screen: the right end of whichever tile is on the left.
        const float left = std::min(front->position().x, back->position().x);
        const int join = static_cast<int>(std::lround(left + width / 2));
        if (join < 16 || join > 1096 - 8) continue;
        ++joinsSeen;
        // A see-through strip fades its ends over the 7.5 pixels its tiles
        // overlap once they keep their spacing; on their first crossing (the
        // first third of the moments) they start 2.5 pixels closer, where the
        // overlap shows a little stronger than one tile.
        const float stronger = i < kMoments / 3 ? 0.12f : 0.04f;
        for (std::size_t r = 0; r < strip.rows.size(); ++r) {
            const int y = strip.rows[r];
            auto cover = [&](int x) { return coverage(overBlack[r][x], canvas.pixel(x, y)); };
            // Where one tile alone is drawn, either side of the at most 10
            // pixels where the tiles overlap, and then across the overlap.
            const float lowest = std::min(cover(join - 14), cover(join + 6));
            const float highest = std::max(cover(join - 14), cover(join + 6));
            for (int x = join - 10; x <= join + 2; ++x) {
                ASSERT_GT(cover(x), lowest - 0.06f)
                    << strip.scene << " " << strip.front << ": a seam at x " << x << ", row " << y << ", moment " << i;
                ASSERT_LT(cover(x), highest + stronger)
                    << strip.scene << " " << strip.front << ": a darker band where the tiles overlap at x " << x
                    << ", row " << y << ", moment " << i;
            }
        }
    }
    EXPECT_GT(joinsSeen, kMoments / 2) << "the join was rarely on screen; the test saw too little";
}

INSTANTIATE_TEST_SUITE_P(Strips, StripSeams,
                         ::testing::Values(Strip{"Home", "backdropFront", "backdropBack", 45, {40, 200, 300}},
                                           Strip{"Home", "farWaterFront", "farWaterBack", 22.5, {360, 500, 620}},
                                           Strip{"Home", "nearWaterFront", "nearWaterBack", 10.5, {380, 500, 620}},
                                           Strip{"Play1", "waterFront", "waterBack", 54, {300, 450, 620}},
                                           Strip{"Play2", "backgroundA", "backgroundB", 135, {40, 150, 250}},
                                           Strip{"Play2", "frontWaterA", "frontWaterB", 30, {300, 450, 620}}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.front; });

}  // namespace
