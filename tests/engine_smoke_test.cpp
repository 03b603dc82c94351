/*
 * Starts the game headless and checks that the splash gives way to Home within 2.4 s.
 */
#include <gtest/gtest.h>
#include "platform/headless/headless_game.h"
TEST(Smoke, SplashHandsOver) {
    headless::HeadlessGame game;
    EXPECT_EQ(game.sceneClass(), "SplashScene");
    game.wait(2.4);
    EXPECT_EQ(game.sceneClass(), "Home");
}
