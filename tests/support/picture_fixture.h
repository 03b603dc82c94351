// A headless runtime over a private asset folder of pictures the test paints
// itself, and a software canvas to draw the stage on and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/scene.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/software_canvas.h"
#include "shell/game_link.h"

namespace testing_support {

class PictureLayer : public engine::Layer {
public:
    const char* className() const override { return "PictureLayer"; }
};

class PictureFixture : public ::testing::Test {
protected:
    PictureFixture()
        : libraries(0),
          assets(std::filesystem::temp_directory_path() /
                 ("wb-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()))),
          fonts(assets) {
        std::filesystem::create_directories(assets);
        headless::HeadlessGame::Options o;
        o.assetDir = assets;
        o.launch = false;
        game = std::make_unique<headless::HeadlessGame>(whiskerbayGame(), o);
    }
    ~PictureFixture() override {
        game.reset();
        std::filesystem::remove_all(assets);
    }

    // Writes a PNG of the given size whose pixel (x from the left, y from the top) is paint(x, y).
    void writePng(const std::string& name, int w, int h, const std::function<SDL_Color(int, int)>& paint) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = paint(x, y);
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch)[x] =
                    SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        ASSERT_EQ(IMG_SavePNG(s, (assets / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // A new scene of one empty layer; the layer is returned through `layer`.
    static std::unique_ptr<engine::Scene> emptyScene(engine::Layer*& layer) {
        auto scene = engine::makeScene<PictureLayer>();
        layer = scene->layer();
        return scene;
    }

    std::unique_ptr<sdl::SoftwareCanvas> drawn(int w, int h) {
        auto canvas = std::make_unique<sdl::SoftwareCanvas>(w, h, fonts, assets);
        EXPECT_TRUE(canvas->ok()) << canvas->error();
        canvas->draw(game->runtime().stage());
        return canvas;
    }

    // The canvas pixel under a design point (y up, as the engine measures).
    static SDL_Color atDesign(sdl::SoftwareCanvas& c, engine::Vec2 p) {
        const engine::Vec2 at = c.sceneRenderer()->fit().toOutput({p.x, 640 - p.y});
        return c.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    sdl::SdlLibraries libraries;
    std::filesystem::path assets;
    sdl::FontCache fonts;
    std::unique_ptr<headless::HeadlessGame> game;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// Colours within a small distance per channel (filtering blurs edges).
inline ::testing::AssertionResult looksLike(SDL_Color got, SDL_Color want, int tolerance = 12) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r)
               << ", " << int(want.g) << ", " << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

inline constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace testing_support
