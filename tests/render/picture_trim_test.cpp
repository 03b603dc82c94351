// Pictures trimmed of their clear margins at build time: what the trimming
// keeps and records, and that the game places, measures and draws a trimmed
// picture exactly as the full one, pixel for pixel, however it is placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/picture_layout.h"
#include "engine/sprite.h"
#include "support/picture_fixture.h"
#include "trim/picture_trim.h"
#include "trim/png_file.h"

using namespace engine;

namespace {

// 400 x 300: clear margins, an opaque frame, a clear hole in it wide enough
// to be left out, a soft-edged translucent disc and a faint speck far off.
constexpr int kPictureWidth = 400, kPictureHeight = 300;
SDL_Color paint(int x, int y) {
    if (x >= 60 && x < 260 && y >= 40 && y < 240) {
        if (x >= 130 && x < 230 && y >= 80 && y < 200) return {0, 0, 0, 0};  // the hole
        return {200, static_cast<Uint8>(x), static_cast<Uint8>(y), 255};
    }
    const double d = std::hypot(x - 300.0, y - 200.0);
    if (d < 60) return {30, 90, 220, static_cast<Uint8>(std::min(255.0, (60 - d) * 10))};
    if (x == 370 && y == 20) return {255, 255, 0, 40};
    return {0, 0, 0, 0};
}

trim::Rgba painted(int w, int h) {
    trim::Rgba p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = paint(x, y);
            std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
        }
    return p;
}

TEST(PictureTrim, KeepsTheVisiblePixelsWithOneClearPixelAroundAndRecordsWhereTheySat) {
    const trim::Trimmed t = trim::trimPicture(painted(kPictureWidth, kPictureHeight));
    const PictureLayout& l = t.layout;
    EXPECT_EQ(l.fullWidth, kPictureWidth);
    EXPECT_EQ(l.fullHeight, kPictureHeight);
    // Visible from x 60 to the speck at 370 and from y 20 to the disc's bottom (259).
    EXPECT_EQ(l.offsetX, 59);
    EXPECT_EQ(l.offsetY, 19);
    EXPECT_EQ(l.width, 372 - 59);
    EXPECT_EQ(l.height, 261 - 19);
    EXPECT_EQ(t.pixels.width, l.width);
    EXPECT_EQ(t.pixels.height, l.height);
    EXPECT_EQ(t.pixels.alpha(370 - 59, 20 - 19), 40);
}

TEST(PictureTrim, PartsCoverEveryPixelAFilterCanSeeAndOpaquePartsHoldOnlyOpaquePixels) {
    const trim::Trimmed t = trim::trimPicture(painted(kPictureWidth, kPictureHeight));
    const trim::Rgba& p = t.pixels;
    auto partAt = [&](int x, int y) -> const PictureRect* {
        for (const PictureRect& r : t.layout.parts)
            if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return &r;
        return nullptr;
    };
    int opaqueParts = 0, leftOut = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const PictureRect* part = partAt(x, y);
            // Any texel with some opacity within one pixel must be covered.
            bool seen = false, allOpaque = true;
            for (int j = std::max(0, y - 1); j <= std::min(p.height - 1, y + 1); ++j)
                for (int i = std::max(0, x - 1); i <= std::min(p.width - 1, x + 1); ++i) {
                    seen |= p.alpha(i, j) != 0;
                    allOpaque &= p.alpha(i, j) == 255;
                }
            if (seen) {
                ASSERT_NE(part, nullptr) << x << ", " << y;
            }
            if (part && part->opaque) {
                ASSERT_TRUE(allOpaque) << x << ", " << y;
            }
            leftOut += part == nullptr;
        }
    for (const PictureRect& r : t.layout.parts) opaqueParts += r.opaque;
    EXPECT_GT(opaqueParts, 0);
    EXPECT_GT(leftOut, 100 * 60);  // a band of the hole and the space around the speck are not drawn
}

TEST(PictureTrim, OpaquePartsReachTheOpaqueRowsNextToThemThoughBandsAreCoarse) {
    // A strip of water: clear above a wave whose lowest trough is row 20, a
    // translucent row at the bottom, opaque between.
    const int w = 300, h = 200;
    trim::Rgba p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int top = 10 + (x * 7) % 11;
            p.pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = y < top ? 0 : y == h - 1 ? 128 : 255;
        }
    const trim::Trimmed t = trim::trimPicture(p);
    // The stored pixels start a row above the highest crest (row 10), so
    // row 21 (the first whose filter sees only opaque rows) is stored row 12,
    // and the last opaque one is two rows above the translucent bottom.
    const auto opaque =
        std::find_if(t.layout.parts.begin(), t.layout.parts.end(), [](const PictureRect& r) { return r.opaque; });
    ASSERT_NE(opaque, t.layout.parts.end());
    EXPECT_EQ(t.layout.offsetY, 9);
    EXPECT_EQ(opaque->y0, 21 - 9);
    EXPECT_EQ(opaque->y1, h - 2 - 9);
    EXPECT_EQ(opaque->x1 - opaque->x0, w);
}

TEST(PictureLayoutChunk, ReadsBackWhatWasWrittenAndRefusesWhatDoesNotFit) {
    const PictureLayout l = trim::trimPicture(painted(kPictureWidth, kPictureHeight)).layout;
    std::vector<std::uint8_t> bytes = encodePictureLayout(l);
    auto back = decodePictureLayout(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->offsetX, l.offsetX);
    EXPECT_EQ(back->height, l.height);
    ASSERT_EQ(back->parts.size(), l.parts.size());
    EXPECT_EQ(back->parts.back().x1, l.parts.back().x1);
    EXPECT_EQ(back->outline, l.outline);

    struct Case {
        const char* what;
        std::function<void(PictureLayout&)> spoil;
    };
    const Case cases[] = {
        {"stored pixels outside the full picture", [](PictureLayout& b) { b.offsetX = b.fullWidth - b.width + 1; }},
        {"a part outside the stored pixels", [](PictureLayout& b) { b.parts[0].x1 = b.width + 1; }},
        {"an empty part", [](PictureLayout& b) { b.parts[0].y1 = b.parts[0].y0; }},
        {"no stored pixels", [](PictureLayout& b) { b.width = 0; }},
    };
    for (const Case& c : cases) {
        PictureLayout bad = l;
        c.spoil(bad);
        std::vector<std::uint8_t> b = encodePictureLayout(bad);
        EXPECT_FALSE(decodePictureLayout(b.data(), b.size())) << c.what;
    }
    EXPECT_FALSE(decodePictureLayout(bytes.data(), bytes.size() - 1)) << "cut short";
}

// One way of placing a picture, or several copies of it in one batch.
struct Placement {
    const char* what;
    float x, y, rotation, scale;
    bool flip;
    float opacity;
    int copies;
    float step;  // between copies, along x
};

// full.png as painted, and trimmed.png made from it as the asset pipeline makes pictures.
class TrimmedPictures : public testing_support::PictureFixture {
protected:
    void SetUp() override {
        writePng("full.png", kPictureWidth, kPictureHeight, paint);
        std::string error;
        auto full = trim::readPng(assets / "full.png", error);
        ASSERT_TRUE(full) << error;
        const trim::Trimmed t = trim::trimPicture(full->pixels);
        ASSERT_TRUE(trim::writePng(assets / "trimmed.png", t.pixels, &t.layout, error)) << error;
    }
    Stage& stage() { return game->runtime().stage(); }
};

class TrimmedDrawing : public TrimmedPictures, public ::testing::WithParamInterface<Placement> {
protected:
    std::unique_ptr<sdl::SoftwareCanvas> drawnWith(const std::string& image, int w, int h) {
        Layer* layer = nullptr;
        stage().runFirst(emptyScene(layer));
        const Placement& p = GetParam();
        for (int k = 0; k < p.copies; ++k) {
            auto* s = layer->addChild(Sprite::make(image));
            s->setPosition(p.x + k * p.step, p.y);
            s->setRotation(p.rotation + 7.0f * k);
            s->setScale(p.scale);
            s->setFlipX(p.flip);
            s->setOpacity(static_cast<std::uint8_t>(p.opacity * 255));
        }
        return drawn(w, h);
    }
};

// Pixels of `a` with no pixel of about the same colour in `b` within `radius`.
int unmatched(const sdl::SoftwareCanvas& a, const sdl::SoftwareCanvas& b, int radius) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const SDL_Color c = a.pixel(x, y);
            bool found = false;
            for (int j = std::max(0, y - radius); j <= std::min(b.height() - 1, y + radius) && !found; ++j)
                for (int i = std::max(0, x - radius); i <= std::min(b.width() - 1, x + radius) && !found; ++i) {
                    const SDL_Color d = b.pixel(i, j);
                    found = testing_support::looksLike(c, d, 24);
                }
            count += !found;
        }
    return count;
}

// Nearest sampling keeps or drops the one-texel speck of each copy as the
// rounding falls.
constexpr int kSpeckPixels = 25;

// SDL's software rasteriser rounds texture coordinates per triangle, so the
// trimmed quad may sample a texel to the side where the whole quad sampled
// its neighbour: every pixel must be found, give or take the colour of the
// texel beside it, within a texel's reach on the other canvas. (Through OpenGL, as the game draws, with the parts and
// outlines, the bench compares whole level frames.)
TEST_P(TrimmedDrawing, DrawsThePixelsOfTheFullPicture) {
    for (auto [w, h] : {std::pair{1096, 640}, std::pair{1920, 1080}}) {
        auto full = drawnWith("full.png", w, h);
        auto trimmed = drawnWith("trimmed.png", w, h);
        const int reach = static_cast<int>(std::ceil(GetParam().scale * w / 1096.0f)) + 1;
        EXPECT_LE(unmatched(*full, *trimmed, reach), kSpeckPixels) << GetParam().what << " at " << w << "x" << h;
        EXPECT_LE(unmatched(*trimmed, *full, reach), kSpeckPixels) << GetParam().what << " at " << w << "x" << h;
    }
}

INSTANTIATE_TEST_SUITE_P(SdlRender, TrimmedDrawing,
                         ::testing::Values(Placement{"one to one", 400, 300, 0, 1, false, 1, 1, 0},
                                           Placement{"half a pixel off", 400.5f, 300.5f, 0, 1, false, 1, 1, 0},
                                           Placement{"turned and enlarged", 500, 320, 33, 1.7f, false, 1, 1, 0},
                                           Placement{"shrunk and mirrored", 300, 200, -12, 0.6f, true, 1, 1, 0},
                                           Placement{"half faded", 500, 300, 10, 1.2f, false, 0.5f, 1, 0},
                                           Placement{"three apart", 150, 300, 0, 1, false, 1, 3, 260},
                                           Placement{"three overlapping", 300, 300, 5, 1, false, 1, 3, 60},
                                           Placement{"a crowd", 200, 320, 15, 0.8f, false, 1, 20, 35}));

TEST_F(TrimmedPictures, ATrimmedPictureIsLaidOutAndTouchedAtTheFullPicturesSize) {
    const Texture* t = game->runtime().textures().image("trimmed.png");
    EXPECT_EQ(t->size.width, kPictureWidth);
    EXPECT_EQ(t->size.height, kPictureHeight);
    Layer* layer = nullptr;
    stage().runFirst(emptyScene(layer));
    auto* s = layer->addChild(Sprite::make("trimmed.png"));
    s->setPosition(400, 300);
    EXPECT_EQ(s->contentSize().width, kPictureWidth);
    // The box reaches into the clear margin, as the full picture's does.
    EXPECT_TRUE(s->boundingBox().contains({202, 152}));
    EXPECT_FALSE(s->boundingBox().contains({198, 152}));
}

}  // namespace
