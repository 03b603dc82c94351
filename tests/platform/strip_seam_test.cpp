// The game's scrolling strips (backdrops and water) drawn by the desktop
// renderer at 300 moments spread over their first crossing and a whole loop:
// where the two tiles of a strip meet, the strip covers the screen as fully as
// it does a few pixels to either side, so no seam ever opens.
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
    double loopSeconds;     // the first crossing and one whole loop after it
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
    sdl::SoftwareCanvas overBlack(1096, 640, fonts, headless::defaultAssetDir());
    sdl::SoftwareCanvas overWhite(1096, 640, fonts, headless::defaultAssetDir());

    constexpr int kMoments = 300;
    int joinsSeen = 0;
    for (int i = 0; i < kMoments; ++i) {
        game.wait(strip.loopSeconds / kMoments);
        isolate(layer, {front, back}, backdrop, {0, 0, 0});
        overBlack.draw(game.runtime().stage());
        isolate(layer, {front, back}, backdrop, {255, 255, 255});
        overWhite.draw(game.runtime().stage());

        // The join on screen: the right end of whichever tile is on the left.
        const float left = std::min(front->position().x, back->position().x);
        const int join = static_cast<int>(std::lround(left + width / 2));
        if (join < 8 || join > 1096 - 8) continue;
        ++joinsSeen;
        for (int y : strip.rows) {
            auto cover = [&](int x) { return coverage(overBlack.pixel(x, y), overWhite.pixel(x, y)); };
            const float around = std::min(cover(join - 6), cover(join + 6));
            for (int x = join - 2; x <= join + 2; ++x)
                ASSERT_GT(cover(x), around - 0.06f)
                    << strip.scene << " " << strip.front << ": a seam at x " << x << ", row " << y << ", moment " << i;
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
