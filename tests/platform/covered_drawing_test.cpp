// Drawn through OpenGL as the game draws (Mesa's software OpenGL in SDL's
// offscreen video driver), a scene like a level looks exactly the same, pixel
// for pixel, whether or not what later opaque parts cover is left out of the
// pictures beneath, turned pictures drawn part by part show no seams, and the
// tiled fade's frames are the same with the fill saving on as off.
// Its pictures are trimmed as the asset pipeline trims them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/sprite.h"
#include "platform/sdl/render/solid_rect.h"
#include "support/picture_fixture.h"
#include "trim/picture_trim.h"
#include "trim/png_file.h"

using namespace engine;

namespace {

// A scene like a level: an opaque backdrop, pictures half and wholly under
// the water, two water strips with a wavy translucent top side by side at a
// fraction of a pixel, and pictures over them (a turned one, a faded one, a
// tinted one).
class CoveredDrawing : public testing_support::PictureFixture {
protected:
    void SetUp() override {
        writeTrimmed("backdrop.png", 1096, 640, [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), static_cast<Uint8>(x ^ y), 255};
        });
        writeTrimmed("water.png", 560, 420, [](int x, int y) {
            const double top = 20 + 12 * std::sin(x / 17.0);
            const Uint8 a = y < top ? 0 : y < top + 10 ? static_cast<Uint8>((y - top) * 25) : 255;
            return SDL_Color{static_cast<Uint8>(x / 3), static_cast<Uint8>(100 + y % 50), 220, a};
        });
        writeTrimmed("fish.png", 160, 100, [](int x, int y) {
            const double d = std::hypot((x - 80) / 75.0, (y - 50) / 45.0);
            const Uint8 a = d < 0.9 ? 255 : d < 1 ? static_cast<Uint8>((1 - d) * 2550) : 0;
            return SDL_Color{static_cast<Uint8>(250 - x), static_cast<Uint8>(y * 2), 40, a};
        });
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }

    void writeTrimmed(const std::string& name, int w, int h, const std::function<SDL_Color(int, int)>& paint) {
        writePng(name, w, h, paint);
        std::string error;
        auto full = trim::readPng(assets / name, error);
        ASSERT_TRUE(full) << error;
        const trim::Trimmed t = trim::trimPicture(full->pixels);
        ASSERT_TRUE(trim::writePng(assets / name, t.pixels, &t.layout, error)) << error;
    }

    void stageLevel(float stripShift) {
        Layer* layer = nullptr;
        game->runtime().stage().runFirst(emptyScene(layer));
        auto add = [&](const char* image, float x, float y) {
            auto* s = layer->addChild(Sprite::make(image));
            s->setPosition(x, y);
            return s;
        };
        add("backdrop.png", 548, 320);
        add("fish.png", 300, 100);                   // wholly under the water
        add("fish.png", 700, 215)->setRotation(20);  // half under it
        add("fish.png", 900, 120)->setScale(1.4f);   // enlarged, under it
        add("water.png", 280 + stripShift, 210);
        add("water.png", 840 + stripShift, 210)->setFlipX(true);
        add("fish.png", 500, 150)->setRotation(-35);
        add("fish.png", 150, 300)->setOpacity(128);
        add("fish.png", 600, 500)->setColor({200, 120, 255});
    }

    std::vector<Uint32> pixelsOf(sdl::Canvas& canvas) {
        std::vector<Uint32> out;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const SDL_Color c = canvas.pixel(x, y);
                out.push_back(static_cast<Uint32>(c.r) << 16 | c.g << 8 | c.b);
            }
        return out;
    }
};

TEST_F(CoveredDrawing, LeavingOutWhatIsCoveredChangesNoPixel) {
    for (auto [w, h] : {std::pair{1096, 640}, std::pair{1920, 1080}, std::pair{1003, 611}}) {
        sdl::WindowlessCanvas canvas(w, h, fonts, assets);
        ASSERT_TRUE(canvas.ok()) << "no OpenGL context for the offscreen canvas: " << canvas.error();
        for (float shift : {0.0f, 0.37f, 0.5f, -3.25f}) {
            stageLevel(shift);
            canvas.sceneRenderer()->setCutCovered(false);
            canvas.draw(game->runtime().stage());
            const std::vector<Uint32> whole = pixelsOf(canvas);
            canvas.sceneRenderer()->setCutCovered(true);
            canvas.draw(game->runtime().stage());
            // The cut takes out at least the backdrop under the water.
            EXPECT_GT(canvas.sceneRenderer()->coveredPixelsLeftOut(), w * h / 3) << w << "x" << h;
            const std::vector<Uint32> cut = pixelsOf(canvas);
            int differ = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) differ += whole[i] != cut[i];
            EXPECT_EQ(differ, 0) << w << "x" << h << ", strips shifted by " << shift;
        }
    }
}

TEST_F(CoveredDrawing, TurnedPicturesDrawnPartByPartShowNoCracks) {
    // Where a part's corner meets the middle of its neighbour's edge, a turned
    // picture could show a pixel of what is behind it through the seam.
    sdl::WindowlessCanvas canvas(1096, 640, fonts, assets);
    ASSERT_TRUE(canvas.ok()) << "no OpenGL context for the offscreen canvas: " << canvas.error();
    int worst = 0;
    for (int turn = 0; turn < 12; ++turn) {
        Layer* layer = nullptr;
        game->runtime().stage().runFirst(emptyScene(layer));
        for (int k = 0; k < 8; ++k) {
            auto* s = layer->addChild(Sprite::make("fish.png"));
            s->setPosition(70 + 130.3f * k, 150 + 300 * (k % 2) + 0.37f * turn);
            s->setRotation(3.7f * turn + 41.0f * k);
            s->setScale(1.0f + 0.13f * k);
        }
        std::vector<Uint32> frames[2];
        for (bool saving : {false, true}) {
            canvas.sceneRenderer()->setFillSaving(saving);
            canvas.draw(game->runtime().stage());
            frames[saving] = pixelsOf(canvas);
        }
        for (std::size_t i = 0; i < frames[0].size(); ++i)
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>(frames[0][i] >> shift & 255);
                const int b = static_cast<int>(frames[1][i] >> shift & 255);
                worst = std::max(worst, std::abs(a - b));
            }
    }
    // Drawn part by part or whole, a pixel differs only by rounding.
    EXPECT_LE(worst, 4);
}

TEST_F(CoveredDrawing, TheTiledFadeLooksTheSameFrameByFrame) {
    // With the fill saving on, the fade copies its whole tiles from the render
    // target unblended and unfiltered, and draws the outgoing scene into it
    // only once; off, every tile is drawn blended and filtered, each frame.
    // A backdrop, a translucent veil sliding over it and a fish.
    auto sceneOf = [&](const char* backdrop) {
        Layer* layer = nullptr;
        auto scene = emptyScene(layer);
        layer->addChild(Sprite::make(backdrop))->setPosition(548, 320);
        auto* veil = layer->addChild(sdl::SolidRect::make({500, 300}, {250, 240, 20}));
        veil->setPosition(400, 300);
        veil->setOpacity(100);
        veil->run(act::moveBy(1.0, {300, -90}));
        layer->addChild(Sprite::make("fish.png"))->setPosition(700, 400);
        return scene;
    };
    writeTrimmed("sea.png", 1096, 640, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 3 + y), static_cast<Uint8>(x ^ (y * 3)), static_cast<Uint8>(y * 9),
                         255};
    });
    for (auto [w, h] : {std::pair{1096, 640}, std::pair{1003, 611}}) {
        sdl::WindowlessCanvas canvas(w, h, fonts, assets);
        ASSERT_TRUE(canvas.ok()) << "no OpenGL context for the offscreen canvas: " << canvas.error();
        std::vector<std::vector<Uint32>> frames[2];
        for (bool saving : {false, true}) {
            canvas.sceneRenderer()->setFillSaving(saving);
            game->runtime().stage().runFirst(sceneOf("backdrop.png"));
            canvas.draw(game->runtime().stage());
            frames[saving].push_back(pixelsOf(canvas));
            game->runtime().stage().replace(sceneOf("sea.png"), Transition::tiledFade(1.0));
            for (int f = 0; f < 61; ++f) {
                game->frames(1);
                canvas.draw(game->runtime().stage());
                frames[saving].push_back(pixelsOf(canvas));
            }
            EXPECT_FALSE(game->runtime().stage().inTransition());
        }
        // The scenes themselves are drawn alike both ways; the fade shows each in turn.
        ASSERT_EQ(frames[0].front(), frames[1].front()) << w << "x" << h;
        ASSERT_EQ(frames[0].back(), frames[1].back()) << w << "x" << h;
        EXPECT_NE(frames[1][15], frames[1].front());
        EXPECT_NE(frames[1][45], frames[1].back());
        for (std::size_t f = 1; f + 1 < frames[0].size(); ++f) {
            int differ = 0;
            for (std::size_t i = 0; i < frames[0][f].size(); ++i) differ += frames[0][f][i] != frames[1][f][i];
            EXPECT_EQ(differ, 0) << w << "x" << h << ", frame " << f << " of the fade";
        }
    }
}

}  // namespace
