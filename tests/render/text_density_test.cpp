// Text on a dense screen: rasterised at twice its font size, as pictures come
// from the dense set, so it is as sharp as they are; the label keeps the size
// it was measured at, so layout and hit tests do not change.
#include <gtest/gtest.h>

#include "engine/texture.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/sdl/render/texture_bank.h"

namespace {

TEST(TextDensity, ADenseScreensTextIsRasterisedAtTwiceItsSize) {
    sdl::SdlLibraries libraries(0);
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    sdl::FontCache fonts(headless::defaultAssetDir());
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        engine::Texture label;
        label.kind = engine::Texture::Kind::Text;
        label.file = "f_MarkerFelt.ttf";
        label.fontSize = 32;
        label.text = "300 coins";
        const engine::Size measured = sdl::TtfTextMeasurer(fonts).measure(label.file, label.fontSize, label.text);
        ASSERT_GT(measured.width, 0) << "the game's font opens";

        auto rasterised = [&](bool dense) {
            sdl::TextureBank bank(renderer, fonts, headless::defaultAssetDir());
            bank.useDenseSet(dense);
            int w = 0, h = 0;
            SDL_QueryTexture(bank.get(&label), nullptr, nullptr, &w, &h);
            return engine::Size{static_cast<float>(w), static_cast<float>(h)};
        };
        const engine::Size plain = rasterised(false), dense = rasterised(true);
        EXPECT_EQ(plain.width, measured.width);
        EXPECT_EQ(plain.height, measured.height);
        // Glyphs hinted at twice the size may round a pixel or two apart.
        EXPECT_NEAR(dense.width, 2 * measured.width, 4);
        EXPECT_NEAR(dense.height, 2 * measured.height, 4);
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
