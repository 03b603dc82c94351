// The game on screens of other shapes than its design, as the renderer draws
// it: the title's round play button stays round on a phone, a dense phone and
// a tablet; the margins beside or above the design show the scene's backdrop
// continued across the design's edge, never black and never the things drawn
// over the backdrop; and nothing placed outside the design area shows there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprite.h"
#include "platform/sdl/render/software_canvas.h"
#include "support/game_under_renderer.h"
#include "support/node_alone.h"
#include "support/picture_fixture.h"
#include "support/trimmed_png.h"

using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::looksLike;

namespace {

struct Screen {
    const char* name;
    int width, height;  // drawable pixels
};

class RoundButton : public ::testing::TestWithParam<Screen>, protected testing_support::GameUnderRenderer {};

TEST_P(RoundButton, TheTitlesPlayButtonIsRoundWithinEightPercent) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    const Screen s = GetParam();
    ASSERT_TRUE(game.open("Home"));
    game.wait(3);
    sdl::SoftwareCanvas canvas(s.width, s.height, fonts, headless::defaultAssetDir());
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    ASSERT_TRUE(testing_support::drawAlone(game, canvas, "playButton"));
    // The button's outline (its face and the rim under it, 209 x 219 in the
    // design: round but for the 10-unit rim).
    auto drawn = [](SDL_Color c) { return std::max({c.r, c.g, c.b}) > 24; };
    int x0 = s.width, x1 = -1, y0 = s.height, y1 = -1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (drawn(canvas.pixel(x, y))) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GT(x1, x0) << "no button drawn";
    const double across = x1 - x0 + 1, down = y1 - y0 + 1;
    EXPECT_NEAR(across / down, 1.0, 0.08) << across << " x " << down << " pixels";
    // And as large as the design area's height on the screen allows.
    const float unit = canvas.sceneRenderer()->fit().scaleY();
    EXPECT_NEAR(down / unit, 219, 20);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, RoundButton,
                         ::testing::Values(Screen{"design", 1096, 640}, Screen{"phone_844x390", 844, 390},
                                           Screen{"phone_844x390_ratio_3", 2532, 1170},
                                           Screen{"tablet_1024x768_ratio_2", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

class Margins : public testing_support::PictureFixture {
protected:
    engine::Layer* layer = nullptr;
    void SetUp() override {
        engine::stage().runFirst(emptyScene(layer));
        // The backdrop: red on the left half, blue on the right, green along the top and bottom rows.
        writePng("backdrop.png", 1096, 640, [](int x, int y) {
            return y < 8 || y >= 632 ? kGreen : x < 548 ? kRed : kBlue;
        });
        layer->addChild(engine::Sprite::make("backdrop.png"))->setPosition(548, 320);
        // Drawn over it: a full-design picture clear but for a white square near its left edge.
        writePng("overlay.png", 1096, 640, [](int x, int y) {
            return x >= 10 && x < 60 && y >= 300 && y < 340 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 0, 0};
        });
        testing_support::trimInPlace(assets / "overlay.png");
        layer->addChild(engine::Sprite::make("overlay.png"))->setPosition(548, 320);
    }
};

TEST_F(Margins, BesideAWideDesignTheBackdropContinuesAndNothingElseShows) {
    writePng("fish.png", 40, 40, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    // A picture waiting just outside the design's left edge.
    layer->addChild(engine::Sprite::make("fish.png"))->setPosition(-40, 200);
    auto c = drawn(844, 390);
    const engine::ScreenFit& fit = c->sceneRenderer()->fit();
    const int left = static_cast<int>(fit.offsetX());
    ASSERT_GT(left, 60) << "a phone's shape leaves a margin on each side";
    for (int y : {10, 100, 195, 300, 380}) {
        EXPECT_TRUE(looksLike(c->pixel(1, y), kRed)) << "far left, row " << y;
        EXPECT_TRUE(looksLike(c->pixel(left - 2, y), kRed)) << "next to the design, row " << y;
        EXPECT_TRUE(looksLike(c->pixel(843, y), kBlue)) << "far right, row " << y;
    }
    for (int x = 0; x < 844; ++x) ASSERT_FALSE(looksLike(c->pixel(x, 150), kBlack)) << "a black seam at column " << x;
    // Neither the overlay's square (about 35 units from the edge, mirrored)
    // nor the picture outside the design shows in the margin.
    const engine::Vec2 squareMirrored = fit.toOutput({-35, 320});
    const engine::Vec2 waiting = fit.toOutput({-40, 440});
    EXPECT_TRUE(looksLike(c->pixel(static_cast<int>(squareMirrored.x), static_cast<int>(squareMirrored.y)), kRed));
    EXPECT_TRUE(looksLike(c->pixel(static_cast<int>(waiting.x), static_cast<int>(waiting.y)), kRed));
    // The square itself is where it belongs.
    const engine::Vec2 square = fit.toOutput({35, 320});
    EXPECT_TRUE(looksLike(c->pixel(static_cast<int>(square.x), static_cast<int>(square.y)), {255, 255, 255, 255}));
}

TEST_F(Margins, AboveAndBelowATallDesignTheBackdropsEdgeContinues) {
    auto c = drawn(1024, 768);
    const engine::ScreenFit& fit = c->sceneRenderer()->fit();
    const int top = static_cast<int>(fit.offsetY());
    ASSERT_GT(top, 40) << "a tablet's shape leaves a margin above and below";
    for (int x : {5, 300, 700, 1018}) {
        EXPECT_TRUE(looksLike(c->pixel(x, 2), kGreen)) << "top, column " << x;
        EXPECT_TRUE(looksLike(c->pixel(x, top - 3), kGreen)) << "top, column " << x;
        EXPECT_TRUE(looksLike(c->pixel(x, 765), kGreen)) << "bottom, column " << x;
        EXPECT_FALSE(looksLike(c->pixel(x, top / 2), kBlack));
    }
}

}  // namespace
