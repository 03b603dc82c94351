// The time a browser page has already shown the splash picture counts toward
// the splash scene's hold: the game runs that much of the splash at once, and
// never past its change to the title, whether the title's files are in (the
// fade starts) or not (the change waits behind the loading screen).
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/desktop/splash_credit.h"
#include "shell/game_link.h"

namespace {

TEST(SplashCredit, ThePagesSplashTimeRunsTheSplashOnUpToItsChange) {
    struct Case {
        double shown;     // seconds the page showed the splash
        bool titleFiles;  // whether the title's files are in
        double gameTime;  // where the game stands after the credit
        const char* scene;
        bool fading, waiting;
    };
    const Case cases[] = {
        {0.0, true, 0.0, "SplashScene", false, false},  {1.0, true, 1.0, "SplashScene", false, false},
        {1.4, false, 1.4, "SplashScene", false, false}, {6.0, true, 1.5, "Home", true, false},
        {6.0, false, 1.5, "SplashScene", false, true},
    };
    for (const Case& c : cases) {
        headless::HeadlessGame::Options options;
        options.sceneFilesArrived = [&c](const std::string& scene) { return c.titleFiles || scene == "SplashScene"; };
        headless::HeadlessGame game(whiskerbayGame(), options);
        sdl::creditSplashShown(game.runtime(), c.shown);
        const engine::Stage& stage = game.runtime().stage();
        EXPECT_NEAR(game.runtime().time(), c.gameTime, 1.5 * engine::kFrameSeconds) << "shown " << c.shown;
        EXPECT_EQ(game.sceneClass(), c.scene) << "shown " << c.shown;
        EXPECT_EQ(stage.inTransition(), c.fading) << "shown " << c.shown;
        EXPECT_EQ(stage.overlay() != nullptr, c.waiting) << "shown " << c.shown;
    }
}

}  // namespace
