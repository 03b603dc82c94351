// The game on screens of other shapes than its design, as the renderer draws
// it: the title's round play button stays round on a phone, a dense phone and
// a tablet; the margins beside or above the design show the scene's backdrop
// continued across the design's edge, never black, nothing near its edge shown
// twice; a strip goes on with its next tiles; pictures that reach past the
// design show whole, but for parked ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
using testing_support::kWhite;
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

TEST_F(Margins, BesideAWideDesignAStillBackdropGoesOnAsItsEdgeColumnWithNothingShownTwice) {
    // The backdrop holds a white block 10 to 60 units from its left edge: a
    // mirror would show it again in the margin; its edge column does not.
    writePng("backdrop.png", 1096, 640, [](int x, int y) {
        if (x >= 10 && x < 60 && y >= 100 && y < 200) return kWhite;
        return y < 8 || y >= 632 ? kGreen : x < 548 ? kRed : kBlue;
    });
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
    for (float x : {-35.0f, -80.0f})
        EXPECT_TRUE(looksLike(atDesign(*c, {x, 490}), kRed)) << "the block mirrored, at " << x;
    EXPECT_TRUE(looksLike(atDesign(*c, {35, 490}), kWhite)) << "the block itself";
    // Nor is the overlay's square (not backdrop) continued.
    EXPECT_TRUE(looksLike(atDesign(*c, {-35, 320}), kRed));
    EXPECT_TRUE(looksLike(atDesign(*c, {35, 320}), kWhite));
}

TEST_F(Margins, BesideAWideDesignAMovingPictureShowsButAParkedOneDoesNot) {
    // Pictures outside the design's left edge: one swimming in, cut by no
    // line at the design's edge; one parked there, out of sight as on a
    // screen of the design's shape (and so is what it carries).
    writePng("fish.png", 40, 40, [](int, int) { return kWhite; });
    writePng("tag.png", 10, 10, [](int, int) { return kGreen; });
    layer->addChild(engine::Sprite::make("fish.png"))->setPosition(-10, 200);
    engine::Sprite* parked = layer->addChild(engine::Sprite::make("fish.png"));
    parked->setPosition(-40, 440);
    parked->setParked(true);
    parked->addChild(engine::Sprite::make("tag.png"))->setPosition(20, 20);
    auto c = drawn(844, 390);
    for (float x : {-25.0f, -5.0f, 5.0f})
        EXPECT_TRUE(looksLike(atDesign(*c, {x, 200}), kWhite)) << "the swimming picture at " << x;
    EXPECT_TRUE(looksLike(atDesign(*c, {-40, 440}), kRed)) << "the parked picture";
}

TEST_F(Margins, BesideAWideDesignAStripGoesOnWithItsNextTilesNotAMirror) {
    // Two tiles of a strip, each green on its left half and blue on its
    // right, placed side by side and repeating every two tiles: left of the
    // design shows the right half of the tile before it (blue), right of it
    // the left half of the next (green), wherever the strip has scrolled to.
    writePng("tile.png", 1096, 640, [](int x, int) { return x < 548 ? kGreen : kBlue; });
    for (float scrolled : {0.0f, 300.0f, 1096.0f}) {
        engine::Layer* strip = nullptr;
        engine::stage().replace(emptyScene(strip));
        for (int k = 0; k < 2; ++k) {
            engine::Sprite* tile = strip->addChild(engine::Sprite::make("tile.png"));
            tile->setPosition(548 - scrolled + 1096.0f * static_cast<float>(k), 320);
            tile->setRepeatsEvery(2 * 1096);
        }
        game->frames(1);
        auto c = drawn(844, 390);
        const float shownFromRight = std::fmod(1096 - scrolled + 2192, 1096);  // where a tile starts past x = 0
        auto expected = [&](float x) {
            const float inTile = std::fmod(x - shownFromRight + 2192, 1096);
            return inTile < 548 ? kGreen : kBlue;
        };
        for (float x : {-60.0f, -10.0f, 1106.0f, 1150.0f})
            EXPECT_TRUE(looksLike(atDesign(*c, {x, 320}), expected(x))) << "scrolled " << scrolled << ", at " << x;
    }
}

TEST_F(Margins, ABackdropParkedBesideTheDesignDoesNotShowInTheMargin) {
    // A second page waiting left of the design, as the map's does.
    writePng("page.png", 1096, 640, [](int, int) { return kWhite; });
    layer->addChild(engine::Sprite::make("page.png"))->setPosition(-548, 320);
    auto c = drawn(844, 390);
    for (float x : {-100.0f, -5.0f}) EXPECT_TRUE(looksLike(atDesign(*c, {x, 320}), kRed)) << "at " << x;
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

TEST_F(Margins, AboveATallDesignAPictureReachingPastTheDesignsTopShowsWhole) {
    // A burst of light larger than the design's height, over the backdrop.
    writePng("burst.png", 200, 900, [](int, int) { return kWhite; });
    layer->addChild(engine::Sprite::make("burst.png"))->setPosition(548, 320);
    auto c = drawn(1024, 768);
    for (int y : {2, 40, 700, 765}) EXPECT_TRUE(looksLike(c->pixel(512, y), kWhite)) << "row " << y;
    EXPECT_TRUE(looksLike(c->pixel(5, 2), kGreen)) << "beside it, the backdrop's top row goes on";
}

TEST_F(Margins, AboveATallDesignTheSkyKeepsItsEdgeColourWithNoBands) {
    // A sky whose colour changes just under its top row: the margin goes on in
    // the top row's colour all the way up, with no stripes of the rows below.
    writePng("backdrop.png", 1096, 640, [](int, int y) { return y < 1 ? kGreen : y < 8 ? kRed : kBlue; });
    auto c = drawn(1024, 768);
    const int top = static_cast<int>(c->sceneRenderer()->fit().offsetY());
    ASSERT_GT(top, 40);
    for (int x : {5, 500, 1018})
        for (int y = 0; y < top - 1; ++y)
            EXPECT_TRUE(looksLike(c->pixel(x, y), kGreen)) << "column " << x << ", row " << y;
}

}  // namespace
