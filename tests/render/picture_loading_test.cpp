// Pictures loaded ahead of the scene that shows them: decoded on the decoder's
// worker and handed to the renderer a band of rows at a time, they must hold
// exactly the pixels of pictures loaded whole when first drawn, and a picture
// needed before its turn must still come whole.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sdl/render/picture_decoder.h"
#include "platform/sdl/render/texture_bank.h"
#include "support/picture_fixture.h"

namespace {

// A software renderer drawing into a surface of the picture's size.
struct Target {
    sdl::SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    Target(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface.get());
    }
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // The texture's pixels, copied one to one without blending.
    std::vector<Uint8> pixelsOf(SDL_Texture* texture) {
        SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
    }
};

struct Case {
    const char* name;
    bool alpha;      // stored with an alpha channel, or as plain RGB
    int bandPixels;  // how many pixels each step of loading ahead hands over
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LoadingAhead : public testing_support::PictureFixture, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr int kW = 173, kH = 61;

    engine::Texture picture(const char* file) {
        const bool alpha = GetParam().alpha;
        sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, alpha ? 32 : 24,
                                                         alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                Uint8* px = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
                            static_cast<std::ptrdiff_t>(x) * (alpha ? 4 : 3);
                const Uint8 c[4] = {static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 13), static_cast<Uint8>(x ^ y),
                                    static_cast<Uint8>(x + y)};
                std::memcpy(px, c, alpha ? 4 : 3);
            }
        EXPECT_EQ(IMG_SavePNG(s.get(), (assets / file).string().c_str()), 0) << IMG_GetError();
        engine::Texture t;
        t.file = file;
        t.size = {kW, kH};
        return t;
    }
};

TEST_P(LoadingAhead, BandByBandTheTextureHoldsThePixelsOfOneMadeWhenFirstDrawn) {
    const engine::Texture ahead = picture("ahead.png"), whole = picture("whole.png");
    Target target(kW, kH);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    sdl::TextureBank bank(target.renderer, fonts, assets);

    int steps = 0;
    bank.prefetch(&ahead);
    while (!bank.decoded(&ahead)) std::this_thread::yield();  // the worker's turn
    while (!bank.loadAhead(&ahead, GetParam().bandPixels)) {
        ASSERT_FALSE(bank.ready(&ahead));
        ASSERT_LT(++steps, kH) << "every step hands over at least a row";
    }
    const int rowsAStep = std::max(1, GetParam().bandPixels / kW);
    EXPECT_EQ(steps + 1, (kH + rowsAStep - 1) / rowsAStep);
    ASSERT_TRUE(bank.ready(&ahead));

    SDL_Texture* made = bank.get(&whole);
    ASSERT_NE(made, nullptr);
    const std::vector<Uint8> expected = target.pixelsOf(made);
    EXPECT_EQ(target.pixelsOf(bank.get(&ahead)), expected);
    // A picture stored without alpha is drawn as opaque (where the PNG writer
    // keeps RGB as RGB: the browser build's writes every picture with alpha).
    sdl::SurfacePtr stored(IMG_Load((assets / "ahead.png").string().c_str()));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(bank.layout(&ahead)->parts[0].opaque, !SDL_ISPIXELFORMAT_ALPHA(stored->format->format));
}

TEST_P(LoadingAhead, APictureNeededBeforeItsLoadingEndsIsMadeWholeAtOnce) {
    const engine::Texture ahead = picture("ahead.png"), whole = picture("whole.png");
    Target target(kW, kH);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    sdl::TextureBank bank(target.renderer, fonts, assets);

    bank.prefetch(&ahead);
    bank.prefetch(&whole);
    while (!bank.decoded(&ahead)) std::this_thread::yield();
    bank.loadAhead(&ahead, GetParam().bandPixels);  // a first band at most
    // Needed now: the one part-way there is finished, the one still with the
    // decoder is waited for.
    const std::vector<Uint8> partWay = target.pixelsOf(bank.get(&ahead));
    const std::vector<Uint8> waited = target.pixelsOf(bank.get(&whole));
    EXPECT_TRUE(bank.ready(&ahead) && bank.ready(&whole));

    sdl::TextureBank fresh(target.renderer, fonts, assets);
    const std::vector<Uint8> expected = target.pixelsOf(fresh.get(&whole));
    EXPECT_EQ(partWay, expected);
    EXPECT_EQ(waited, expected);
}

TEST_P(LoadingAhead, PicturesDecodedBeforeThereIsARendererComeOutTheSame) {
    const engine::Texture ahead = picture("ahead.png"), whole = picture("whole.png");
    Target target(kW, kH);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    // As the desktop game starts: decoding before the renderer's formats are known.
    auto early = std::make_unique<sdl::PictureDecoder>(std::vector<Uint32>{});
    early->request(assets / "ahead.png", "ahead.png");
    while (!early->finished(assets / "ahead.png")) std::this_thread::yield();
    sdl::TextureBank bank(target.renderer, fonts, assets, std::move(early));
    const std::vector<Uint8> got = target.pixelsOf(bank.get(&ahead));

    sdl::TextureBank fresh(target.renderer, fonts, assets);
    EXPECT_EQ(got, target.pixelsOf(fresh.get(&whole)));
    // Pictures asked for later come in the renderer's formats.
    bank.prefetch(&whole);
    while (!bank.decoded(&whole)) std::this_thread::yield();
    EXPECT_EQ(target.pixelsOf(bank.get(&whole)), got);
}

INSTANTIATE_TEST_SUITE_P(PictureLoading, LoadingAhead,
                         ::testing::Values(Case{"AlphaOneRowAStep", true, 1}, Case{"AlphaTenRows", true, 173 * 10},
                                           Case{"PlainRgbSevenRows", false, 173 * 7},
                                           Case{"PlainRgbAllAtOnce", false, 1 << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecoder, APictureThatCannotBeDecodedYieldsNothingWhetherAskedAheadOrNot) {
    sdl::SdlLibraries libraries(0);
    sdl::PictureDecoder decoder({SDL_PIXELFORMAT_ARGB8888});
    const auto missing = std::filesystem::temp_directory_path() / "wb-no-such-picture.png";
    decoder.request(missing, "missing.png");
    EXPECT_EQ(decoder.take(missing, "missing.png").surface, nullptr);
    EXPECT_EQ(decoder.take(missing, "missing.png").surface, nullptr);
}

}  // namespace
