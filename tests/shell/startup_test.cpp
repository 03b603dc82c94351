// Start-up: the start hook and delegate, the music setting, and the splash's
// hand-over to the title screen.
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/app_delegate.h"
#include "shell/game_link.h"
#include "shell/music_state.h"
#include "shell/splash_scene.h"

namespace {

// The first delegate is compared by address only and never dereferenced, since the second call
// replaces it.
TEST(StartHook, SecondCallLeavesOnlyTheSecondDelegateAlive) {
    whiskerbayStart(nullptr);
    AppDelegate* first = installedDelegate();
    whiskerbayStart(nullptr);
    AppDelegate* second = installedDelegate();
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::Application::instance(), second);
}

// Music is switched off first, so the 1 read at the end can only come from the new delegate. The
// getter and the global must agree.
TEST(StartHook, EveryNewDelegateStartsWithMusicOn) {
    setMusicState(0);
    EXPECT_EQ(getMusicState(), 0);
    whiskerbayStart(nullptr);
    EXPECT_EQ(getMusicState(), 1);
    EXPECT_EQ(musicState, 1);
}

// The scene class turns to Home as soon as the fade starts, so the end of the fade is checked
// separately. One frame of its 0.8 s has already run, hence the shortened wait.
TEST(Splash, ShowsThePictureCentredThenFadesToHomeAfterOnePointFiveSeconds) {
    headless::HeadlessGame game{whiskerbayGame()};
    EXPECT_EQ(game.sceneClass(), "SplashScene");
    ASSERT_NE(spritebg, nullptr);
    EXPECT_EQ(spritebg->position(), (engine::Vec2{548, 320}));
    EXPECT_EQ(spritebg->image(), "Splash.png");
    EXPECT_EQ(spritebg->zOrder(), 1);
    game.wait(1.5);
    EXPECT_EQ(game.sceneClass(), "SplashScene");
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_TRUE(game.runtime().stage().inTransition());
    game.wait(0.8 - 1.0 / 60);
    EXPECT_FALSE(game.runtime().stage().inTransition());
}

// The checks fall at 1.4 s and 1.6 s, either side of the 1.5 s hold: input neither shortens the
// hold, lengthens it, nor exits the game.
TEST(Splash, IgnoresTouchesAndTheBackKey) {
    headless::HeadlessGame game{whiskerbayGame()};
    game.wait(0.5);
    game.tap(548, 320);
    game.back();
    game.wait(0.9);
    EXPECT_EQ(game.sceneClass(), "SplashScene");
    EXPECT_EQ(game.exitStatus(), std::nullopt);
    game.wait(0.2);
    EXPECT_EQ(game.sceneClass(), "Home");
}

// Running time is 1.0 + 1.4 = 2.4 s, just past the 1.5 s hold plus the 0.8 s fade. The 30 s in the
// background appear in neither the hold nor the clock.
TEST(Splash, BackgroundTimeDoesNotCountTowardsTheHold) {
    headless::HeadlessGame game{whiskerbayGame()};
    game.wait(1.0);
    game.background();
    game.wait(30);
    game.foreground();
    EXPECT_EQ(game.sceneClass(), "SplashScene");
    game.wait(1.4);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_FALSE(game.runtime().stage().inTransition());
    EXPECT_NEAR(game.runtime().time(), 2.4, 1e-9);
}

}  // namespace
