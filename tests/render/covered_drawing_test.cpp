// Drawn through OpenGL as the game draws (Mesa's software OpenGL in SDL's
// offscreen video driver), a scene like a level looks exactly the same, pixel
// for pixel, whether or not what later opaque parts cover is left out of the
// pictures beneath, turned pictures drawn part by part show no seams, the
// tiled fade's frames are the same with the fill saving on as off, and the
// fade through black's within rounding (also on SDL's software renderer).
// Its pictures are trimmed as the asset pipeline trims them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "platform/sdl/render/solid_rect.h"
#include "support/picture_fixture.h"
#include "support/trimmed_png.h"

using namespace engine;

namespace {

// A dot drawn with the additive blend, as additive particle systems draw theirs.
class CentredAdditiveDot : public Node {
protected:
    void drawSelf(DrawList& out, const Affine& toScene, float) const override {
        const Vec2 corners[4] = {toScene.apply({-40, -40}), toScene.apply({40, -40}), toScene.apply({40, 40}),
                                 toScene.apply({-40, 40})};
        out.addQuad(runtime().textures().image("dot.png"), Blend::Additive, corners, {0, 1}, {1, 0}, {255, 255, 255},
                    255);
    }
};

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
        writePng("dot.png", 64, 64, [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(3 * x), 90, static_cast<Uint8>(2 * y), 255};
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
        testing_support::trimInPlace(assets / name);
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

    // A scene for the transitions: a backdrop, a translucent veil sliding
    // over it, a fish, a tinted fish, and an additive dot over a dark patch.
    std::unique_ptr<Scene> sceneOf(const char* backdrop) {
        Layer* layer = nullptr;
        auto scene = emptyScene(layer);
        layer->addChild(Sprite::make(backdrop))->setPosition(548, 320);
        auto* veil = layer->addChild(sdl::SolidRect::make({500, 300}, {250, 240, 20}));
        veil->setPosition(400, 300);
        veil->setOpacity(100);
        veil->run(act::moveBy(1.0, {300, -90}));
        layer->addChild(Sprite::make("fish.png"))->setPosition(700, 400);
        layer->addChild(Sprite::make("fish.png"))->setPosition(250, 150);
        layer->children().back()->setColor({200, 120, 255});
        layer->addChild(sdl::SolidRect::make({120, 120}, {40, 50, 30}))->setPosition(950, 520);
        layer->addChild(std::make_unique<CentredAdditiveDot>())->setPosition(950, 520);
        return scene;
    }

    // Every frame of a change from a backdrop scene to a sea scene through
    // `how` (and, during it, an overlay shown for a few frames), drawn with the
    // fill saving on or off: the scene before, the transition's frames, the one after.
    std::vector<std::vector<Uint32>> fadeFrames(sdl::Canvas& canvas, Transition how, bool saving) {
        writeTrimmed("sea.png", 1096, 640, [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(x * 3 + y), static_cast<Uint8>(x ^ (y * 3)), static_cast<Uint8>(y * 9),
                             255};
        });
        canvas.sceneRenderer()->setFillSaving(saving);
        Stage& stage = game->runtime().stage();
        stage.runFirst(sceneOf("backdrop.png"));
        std::vector<std::vector<Uint32>> frames;
        canvas.draw(stage);
        frames.push_back(pixelsOf(canvas));
        stage.replace(sceneOf("sea.png"), how);
        for (int f = 1; stage.inTransition() || f < 3; ++f) {
            if (f == kOverlayFrom && how.kind == Transition::Kind::Fade) stage.pushOverlay(sceneOf("fish.png"));
            if (f == kOverlayFrom + 3 && stage.overlay()) stage.popOverlay();
            game->frames(1);
            canvas.draw(stage);
            frames.push_back(pixelsOf(canvas));
        }
        return frames;
    }
    static constexpr int kOverlayFrom = 20;

    static int worstChannelDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(
                    worst, std::abs(static_cast<int>(a[i] >> shift & 255) - static_cast<int>(b[i] >> shift & 255)));
        return worst;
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
        worst = std::max(worst, worstChannelDifference(frames[0], frames[1]));
    }
    // Drawn part by part or whole, a pixel differs only by rounding.
    EXPECT_LE(worst, 4);
}

TEST_F(CoveredDrawing, TheTiledFadeLooksTheSameFrameByFrame) {
    // With the fill saving on, the fade copies its whole tiles from the render
    // target unblended and unfiltered, and draws the outgoing scene into it
    // only once; off, every tile is drawn blended and filtered, each frame.
    for (auto [w, h] : {std::pair{1096, 640}, std::pair{1003, 611}}) {
        sdl::WindowlessCanvas canvas(w, h, fonts, assets);
        ASSERT_TRUE(canvas.ok()) << "no OpenGL context for the offscreen canvas: " << canvas.error();
        std::vector<std::vector<Uint32>> frames[2];
        for (bool saving : {false, true}) frames[saving] = fadeFrames(canvas, Transition::tiledFade(1.0), saving);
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

TEST_F(CoveredDrawing, TheFadeThroughBlackLooksTheSameFrameByFrame) {
    // With the fill saving on, the fade draws its scene with every colour
    // dimmed; off, it draws the scene as it is and a blended black cover over
    // the whole output. An overlay shown during the fade is dimmed neither way.
    // The two ways round to 8 bits at different steps, each by at most half a
    // level: the cover rounds the finished frame and then its blend; dimming
    // rounds each vertex colour (half a level of what it draws) and then each
    // blended layer of already dimmed colours. Each is within about one and a
    // half levels of the exact dimmed frame, so a channel may differ by 3.
    constexpr int kRounding = 3;
    struct Way {
        bool software;
        int w, h;
    };
    for (auto [software, w, h] : {Way{false, 1096, 640}, Way{false, 1003, 611}, Way{true, 1096, 640}}) {
        std::unique_ptr<sdl::Canvas> canvas;
        if (software) canvas = std::make_unique<sdl::SoftwareCanvas>(w, h, fonts, assets);
        else canvas = std::make_unique<sdl::WindowlessCanvas>(w, h, fonts, assets);
        ASSERT_TRUE(canvas->ok()) << "no canvas: " << canvas->error();
        const char* way = software ? "software, " : "OpenGL, ";
        std::vector<std::vector<Uint32>> frames[2];
        for (bool saving : {false, true}) frames[saving] = fadeFrames(*canvas, Transition::fade(1.0), saving);
        ASSERT_EQ(frames[0].size(), frames[1].size());
        EXPECT_NE(frames[1][10], frames[1].front());  // darkened
        // The fade waits while the overlay shows: only the overlay makes these differ.
        EXPECT_NE(frames[1][kOverlayFrom], frames[1][kOverlayFrom - 1]);
        for (std::size_t f = 0; f < frames[0].size(); ++f)
            EXPECT_LE(worstChannelDifference(frames[0][f], frames[1][f]), kRounding)
                << way << w << "x" << h << ", frame " << f << " of the fade";
    }
}

}  // namespace
