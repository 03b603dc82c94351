// Pictures leave the renderer with the scenes that drew them: a picture's
// texture stays while any scene on the stage (running, leaving under a
// transition, or pushed under another) has drawn it, goes once the last such
// scene has left, and is made again when a later scene shows it. Where the
// renderer keeps the pictures of scenes that left, it keeps the latest gone
// within its bytes and the longest gone go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "support/picture_fixture.h"

namespace {

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;

class PictureRelease : public testing_support::PictureFixture {
protected:
    PictureRelease() {
        const std::vector<std::pair<std::string, SDL_Color>> pictures = {
            {"a.png", kRed}, {"shared.png", kGreen}, {"b.png", kBlue}, {"c.png", kWhite}};
        for (const auto& [file, colour] : pictures) writePng(file, 100, 80, [c = colour](int, int) { return c; });
        // Released at once unless a case keeps some (a browser keeps them by default).
        if (canvas.ok()) bank().keepLeftPictures(0);
    }

    sdl::TextureBank& bank() { return canvas.sceneRenderer()->textures(); }

    engine::Stage& stage() { return game->runtime().stage(); }

    // A scene showing `files` side by side, the first at the left.
    static std::unique_ptr<engine::Scene> sceneOf(const std::vector<std::string>& files) {
        engine::Layer* layer = nullptr;
        auto scene = emptyScene(layer);
        float x = 100;
        for (const std::string& f : files) {
            engine::addSprite(layer, f, f, {x, 320}, 1);
            x += 200;
        }
        return scene;
    }

    // Steps one frame and draws it.
    void frame() {
        game->frames(1);
        canvas.draw(stage());
    }

    std::vector<std::string> held() {
        std::vector<std::string> files = canvas.sceneRenderer()->textures().pictureFiles();
        std::sort(files.begin(), files.end());
        return files;
    }

    sdl::SoftwareCanvas canvas{274, 160, fonts, assets};
};

using Files = std::vector<std::string>;

TEST_F(PictureRelease, APictureGoesWithTheLastSceneOnTheStageThatDrewIt) {
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    stage().runFirst(sceneOf({"a.png", "shared.png"}));
    frame();
    EXPECT_EQ(held(), (Files{"a.png", "shared.png"}));

    stage().replace(sceneOf({"shared.png", "b.png"}), engine::Transition::fade(0.5));
    frame();
    ASSERT_TRUE(stage().inTransition());
    EXPECT_EQ(held().front(), "a.png") << "the leaving scene is still drawn";
    while (stage().inTransition()) frame();
    frame();
    EXPECT_EQ(held(), (Files{"b.png", "shared.png"})) << "the picture both scenes show stays";

    // A scene pushed over another keeps the one beneath's pictures.
    stage().push(sceneOf({"c.png"}));
    frame();
    frame();
    EXPECT_EQ(held(), (Files{"b.png", "c.png", "shared.png"}));
    stage().pop();
    frame();
    frame();
    EXPECT_EQ(held(), (Files{"b.png", "shared.png"}));

    // Shown again, a released picture is made again and drawn.
    stage().replace(sceneOf({"a.png"}));
    frame();
    EXPECT_EQ(held(), (Files{"a.png"}));
    EXPECT_TRUE(testing_support::looksLike(atDesign(canvas, {100, 320}), kRed));
}

// Each picture is 100 x 80: 32 000 bytes of texture.
constexpr std::size_t kPictureBytes = std::size_t{100} * 80 * 4;

struct KeptCase {
    const char* name;
    std::size_t keptBytes;
    Files heldAfterC;  // after a.png's scene, then b.png's, then c.png's
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptPictures : public PictureRelease, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptPictures, TheLatestGoneStayWithinTheBytesKept) {
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    bank().keepLeftPictures(GetParam().keptBytes);
    stage().runFirst(sceneOf({"a.png"}));
    frame();
    for (const char* next : {"b.png", "c.png"}) {
        stage().replace(sceneOf({next}));
        frame();
    }
    frame();  // the frame after the one that drew c.png's scene first
    EXPECT_EQ(held(), GetParam().heldAfterC);
    EXPECT_LE(bank().keptLeftBytes(), GetParam().keptBytes);
}

INSTANTIATE_TEST_SUITE_P(PictureRelease, KeptPictures,
                         ::testing::Values(KeptCase{"none", 0, {"c.png"}},
                                           KeptCase{"one", kPictureBytes, {"b.png", "c.png"}},
                                           KeptCase{"short of two", 2 * kPictureBytes - 1, {"b.png", "c.png"}},
                                           KeptCase{"two", 2 * kPictureBytes, {"a.png", "b.png", "c.png"}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PictureRelease, AKeptPictureComesBackAtHandAndCountsAsGoneOnlyOnceItsSceneLeavesAgain) {
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    bank().keepLeftPictures(kPictureBytes);
    stage().runFirst(sceneOf({"a.png"}));
    frame();
    const engine::Texture* a = game->runtime().textures().image("a.png");
    stage().replace(sceneOf({"b.png"}));
    frame();
    ASSERT_TRUE(bank().ready(a)) << "kept after its scene left";
    EXPECT_EQ(bank().keptLeftBytes(), kPictureBytes);

    // Back in a scene, a.png is at hand and no longer counted as gone; b.png,
    // gone now, is kept in its place, however the bytes stood in between.
    stage().replace(sceneOf({"a.png"}));
    frame();
    EXPECT_TRUE(testing_support::looksLike(atDesign(canvas, {100, 320}), kRed));
    frame();
    EXPECT_EQ(held(), (Files{"a.png", "b.png"}));
    EXPECT_EQ(bank().keptLeftBytes(), kPictureBytes);

    // When a.png's scene leaves again, a.png is the latest gone: b.png goes.
    stage().replace(sceneOf({"c.png"}));
    frame();
    frame();
    EXPECT_EQ(held(), (Files{"a.png", "c.png"}));
}

TEST(PictureReleaseInTheGame, TheSplashPictureGoesOnceTheTitleIsUp) {
    sdl::SdlLibraries libraries(0);
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    headless::HeadlessGame game(whiskerbayGame());  // started: the splash shows
    sdl::FontCache fonts(headless::defaultAssetDir());
    sdl::SoftwareCanvas window(274, 160, fonts, headless::defaultAssetDir());
    ASSERT_TRUE(window.ok()) << window.error();
    window.sceneRenderer()->textures().keepLeftPictures(0);
    auto holds = [&window](const std::string& file) {
        const std::vector<std::string> files = window.sceneRenderer()->textures().pictureFiles();
        return std::find(files.begin(), files.end(), file) != files.end();
    };
    window.draw(game.runtime().stage());
    EXPECT_TRUE(holds("Splash.png"));
    // The 1.5 s hold and the 0.8 s fade, drawn frame by frame.
    for (int f = 0; f < 150; ++f) {
        game.frames(1);
        window.draw(game.runtime().stage());
    }
    ASSERT_EQ(game.sceneClass(), "Home");
    EXPECT_FALSE(holds("Splash.png"));
    EXPECT_TRUE(holds("h_bg.jpg"));
}

}  // namespace
