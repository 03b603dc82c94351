// The SDL renderer's pictures, drawn in software and read back pixel by pixel:
// the design stretched over any output near its shape, sprites where their transform puts
// them, tint and opacity, and the shapes of the transitions over time.
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "platform/sdl/render/solid_rect.h"
#include "platform/sdl/render/transition_mesh.h"
#include "support/picture_fixture.h"

using namespace engine;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::looksLike;

namespace {

class Pictures : public testing_support::PictureFixture {
protected:
    Layer* layer = nullptr;
    void SetUp() override { stage().runFirst(emptyScene(layer)); }

    // A full-design sprite whose four quarters are red (top left), green (top
    // right), blue (bottom left) and white (bottom right).
    void addQuarters(Layer* into) {
        writePng("quarters.png", 1096, 640, [](int x, int y) {
            bool right = x >= 548, bottom = y >= 320;
            return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
        });
        into->addChild(Sprite::make("quarters.png"))->setPosition(548, 320);
    }
    // A full-design plain rectangle.
    static void addSolid(Layer* into, Color3 c) {
        into->addChild(sdl::SolidRect::make({1096, 640}, c))->setPosition(548, 320);
    }
};

class Stretch : public Pictures, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Stretch, TheDesignFillsTheWholeOutputWithoutBordersOrCropping) {
    auto [w, h] = GetParam();
    addQuarters(layer);
    auto c = drawn(w, h);
    // Every corner pixel is picture, not a black bar...
    EXPECT_TRUE(looksLike(c->pixel(0, 0), kRed));
    EXPECT_TRUE(looksLike(c->pixel(w - 1, 0), kGreen));
    EXPECT_TRUE(looksLike(c->pixel(0, h - 1), kBlue));
    EXPECT_TRUE(looksLike(c->pixel(w - 1, h - 1), kWhite));
    // ...and the quarters meet at the output's centre, so nothing is cut off.
    EXPECT_TRUE(looksLike(c->pixel(w / 2 - 3, h / 2 - 3), kRed));
    EXPECT_TRUE(looksLike(c->pixel(w / 2 + 3, h / 2 + 3), kWhite));
}

INSTANTIATE_TEST_SUITE_P(SdlRender, Stretch,
                         ::testing::Values(std::pair{1096, 640}, std::pair{1180, 640}, std::pair{1920, 1080},
                                           std::pair{1096, 684}, std::pair{2192, 1280}));

TEST_F(Pictures, AFlippedRotatedSpriteInARotatedParentLandsWhereItsTransformSays) {
    // 100 x 40: left half red, right half green, and a blue strip along the top.
    writePng("arrow.png", 100, 40, [](int x, int y) { return y < 8 ? kBlue : x < 50 ? kRed : kGreen; });
    auto* parent = layer->addChild(Node::make());
    parent->setContentSize({200, 100});
    parent->setPosition(500, 300);
    parent->setRotation(30);
    parent->setScale(1.5f);
    auto* sprite = parent->addChild(Sprite::make("arrow.png"));
    sprite->setAnchor({0.25f, 0.5f});
    sprite->setPosition(120, 40);
    sprite->setRotation(90);
    sprite->setScaleX(1.2f);
    sprite->setFlipX(true);

    auto c = drawn(1096, 640);
    Affine toScene = sprite->sceneTransform();
    // In the sprite's own space (y up) the flip shows the picture's right half
    // on the left: green at x 25, red at x 75; the blue strip stays at the top.
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({25, 16})), kGreen));
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({75, 16})), kRed));
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({50, 37})), kBlue));
    // Just outside the sprite there is nothing.
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({-10, 20})), kBlack));
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({110, 20})), kBlack));
}

TEST_F(Pictures, PicturesWithClearMarginsDrawOnlyTheirVisiblePartWhereItBelongs) {
    // 120 x 80, clear but for a red block (x 70-100, y 10-30 from the top) and a
    // green one (x 20-40, y 50-70): the renderer draws just the box around them.
    writePng("framed.png", 120, 80, [](int x, int y) {
        if (x >= 70 && x < 100 && y >= 10 && y < 30) return kRed;
        if (x >= 20 && x < 40 && y >= 50 && y < 70) return kGreen;
        return SDL_Color{0, 0, 0, 0};
    });
    auto* sprite = layer->addChild(Sprite::make("framed.png"));
    sprite->setPosition(400, 300);
    sprite->setRotation(-20);
    sprite->setScale(1.5f);
    sprite->setFlipX(true);
    auto* bar = layer->addChild(ProgressBar::make("framed.png"));
    bar->setPosition(800, 300);
    bar->setPercent(50);

    auto c = drawn(1096, 640);
    // Own space is y up and the flip mirrors x: red sits at (120 - 85, 80 - 20).
    Affine toScene = sprite->sceneTransform();
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({35, 60})), kRed));
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({90, 20})), kGreen));
    EXPECT_TRUE(looksLike(atDesign(*c, toScene.apply({60, 40})), kBlack));
    // The bar at 50 % shows the left half only: green, not red.
    Affine barToScene = bar->sceneTransform();
    EXPECT_TRUE(looksLike(atDesign(*c, barToScene.apply({30, 20})), kGreen));
    EXPECT_TRUE(looksLike(atDesign(*c, barToScene.apply({85, 60})), kBlack));
}

TEST_F(Pictures, TintAndOpacityMultiplyThroughTheTreeOverWhatIsBehind) {
    writePng("white.png", 64, 64, [](int, int) { return kWhite; });
    auto* tinted = layer->addChild(Sprite::make("white.png"));
    tinted->setPosition(200, 200);
    tinted->setColor({255, 128, 0});
    auto* parent = layer->addChild(Node::make());
    parent->setOpacity(128);
    auto* faded = parent->addChild(Sprite::make("white.png"));
    faded->setPosition(600, 200);
    auto c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, {200, 200}), {255, 128, 0, 255}));
    EXPECT_TRUE(looksLike(atDesign(*c, {600, 200}), {128, 128, 128, 255}));
}

// A picture drawn with the additive blend, as additive particle systems draw theirs.
class AdditiveDot : public Node {
protected:
    void drawSelf(DrawList& out, const Affine& toScene, float) const override {
        const Vec2 corners[4] = {toScene.apply({0, 0}), toScene.apply({64, 0}), toScene.apply({64, 64}),
                                 toScene.apply({0, 64})};
        out.addQuad(runtime().textures().image("dot.png"), Blend::Additive, corners, {0, 1}, {1, 0}, {255, 255, 255},
                    255);
    }
};

TEST_F(Pictures, AdditiveBlendingAddsToWhatIsBehind) {
    addSolid(layer, {0, 0, 200});
    writePng("dot.png", 64, 64, [](int, int) { return SDL_Color{200, 0, 100, 255}; });
    auto* dot = layer->addChild(std::make_unique<AdditiveDot>());
    dot->setAnchor({0, 0});
    dot->setPosition(300, 300);
    auto c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, {100, 100}), {0, 0, 200, 255}));
    EXPECT_TRUE(looksLike(atDesign(*c, {332, 332}), {200, 0, 255, 255}));
}

class Transitions : public Pictures {
protected:
    // The old scene is plain white, the new one plain red.
    void SetUp() override {
        Pictures::SetUp();
        addSolid(layer, {255, 255, 255});
    }
    void replaceWithRed(Transition how) {
        Layer* next = nullptr;
        auto scene = emptyScene(next);
        addSolid(next, {255, 0, 0});
        stage().replace(std::move(scene), how);
    }
    static constexpr Vec2 kBottomLeft{30, 30}, kTopRight{1066, 610}, kCentre{548, 320};
};

TEST_F(Transitions, TheTiledFadeDarkensFromTheBottomLeftThenTheNewSceneFollowsTheSameWay) {
    replaceWithRed(Transition::tiledFade(1.0));
    game->frames(15);  // a quarter of the way
    auto c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, kBottomLeft), kBlack));
    EXPECT_TRUE(looksLike(atDesign(*c, kTopRight), kWhite));
    game->frames(15);  // half way: every old tile gone, no new one yet
    c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, kCentre), kBlack));
    game->frames(15);  // three quarters
    c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, kBottomLeft), kRed));
    EXPECT_TRUE(looksLike(atDesign(*c, kTopRight), kBlack));
    game->frames(15);  // over
    c = drawn(1096, 640);
    EXPECT_FALSE(stage().inTransition());
    EXPECT_TRUE(looksLike(atDesign(*c, kTopRight), kRed));
}

TEST_F(Transitions, TheFadeGoesThroughBlack) {
    replaceWithRed(Transition::fade(1.0));
    struct Moment {
        int frames;
        SDL_Color centre;
    };
    for (Moment m : {Moment{15, {128, 128, 128, 255}}, Moment{15, kBlack}, Moment{15, {128, 0, 0, 255}}}) {
        game->frames(m.frames);
        auto c = drawn(1096, 640);
        EXPECT_TRUE(looksLike(atDesign(*c, kCentre), m.centre)) << "at frame " << runtime().frameNumber();
    }
}

TEST_F(Transitions, ThePageTurnCurlsTheOldSceneAwayFromTheBottomRightCorner) {
    replaceWithRed(Transition::pageTurn(1.0));
    game->frames(24);
    auto c = drawn(1096, 640);
    // The new scene shows where the page has left; the far corner is still the old page.
    EXPECT_TRUE(looksLike(atDesign(*c, {1080, 15}), kRed));
    EXPECT_TRUE(looksLike(atDesign(*c, {20, 620}), kWhite));
    // Between them lies the turned-over back of the page, greyed.
    bool sawBack = false;
    for (float x = 100; x < 1096 && !sawBack; x += 8) {
        SDL_Color p = atDesign(*c, {x, 200});
        sawBack = p.r > 120 && p.r < 235 && p.r == p.g && p.g == p.b;
    }
    EXPECT_TRUE(sawBack);
    game->frames(36);
    c = drawn(1096, 640);
    EXPECT_TRUE(looksLike(atDesign(*c, {20, 620}), kRed));
}

TEST(TransitionMesh, FadeTilesGoInOrderOfDistanceFromTheBottomLeftCorner) {
    using sdl::fadeTileScale;
    for (double wave : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        // Along the diagonal a tile nearer the corner is never bigger than one farther away.
        for (int i = 0; i + 1 < sdl::kFadeTileRows; ++i)
            EXPECT_LE(fadeTileScale(i, i, wave, true), fadeTileScale(i + 1, i + 1, wave, true)) << wave;
        EXPECT_LE(fadeTileScale(3, 2, wave, true), fadeTileScale(2, 3, wave, true) + 1e-6);
    }
    EXPECT_EQ(fadeTileScale(0, 0, 0, true), 1.0f);
    EXPECT_EQ(fadeTileScale(sdl::kFadeTileColumns - 1, sdl::kFadeTileRows - 1, 1, true), 0.0f);
    EXPECT_EQ(fadeTileScale(sdl::kFadeTileColumns - 1, sdl::kFadeTileRows - 1, 1, false), 1.0f);
}

}  // namespace
