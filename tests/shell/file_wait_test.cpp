// Scene changes that wait for files the platform is still fetching: the title
// opens on the first files alone; a change to a scene whose files are not in
// yet is held, with the game paused behind the loading screen, and made as
// asked once they arrive.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace {

class FileWait : public ::testing::Test {
protected:
    // The splash and the title come with the first files; every other scene
    // needs the later ones.
    bool laterFilesIn = false;
    std::vector<bool> loadingShown;
    headless::HeadlessGame game{whiskerbayGame(), options()};

    headless::HeadlessGame::Options options() {
        headless::HeadlessGame::Options o;
        o.sceneFilesArrived = [this](const std::string& scene) {
            return laterFilesIn || scene == "SplashScene" || scene == "Home";
        };
        o.showLoading = [this](bool shown) { loadingShown.push_back(shown); };
        return o;
    }

    void pressPlay() {
        engine::Node* play = game.node("playButton");
        ASSERT_NE(play, nullptr);
        play->setContentSize({100, 60});
        const engine::Vec2 at = play->sceneTransform().apply({50, 30});
        game.tap(at.x, at.y);
    }
};

TEST_F(FileWait, TheTitleOpensOnTheFirstFilesAndPlayWaitsBehindTheLoadingScreenUntilTheRestArrive) {
    game.wait(4.0);
    ASSERT_EQ(game.sceneClass(), "Home");
    EXPECT_TRUE(loadingShown.empty()) << "the title waited for files it does not need";

    pressPlay();
    game.wait(3.0);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_EQ(loadingShown, std::vector<bool>{true});
    const double pausedAt = game.runtime().time();
    game.wait(1.0);
    EXPECT_EQ(game.runtime().time(), pausedAt) << "the title ran on behind the loading screen";
    game.back();
    game.tap(548, 320);
    game.wait(0.5);
    EXPECT_EQ(game.sceneClass(), "Home") << "input reached the game while it waited";

    laterFilesIn = true;
    game.frames(2);
    EXPECT_EQ(loadingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(game.sceneClass(), "Play1");
    const engine::Transition* how = game.runtime().stage().transition();
    ASSERT_NE(how, nullptr);
    EXPECT_EQ(how->kind, engine::Transition::Kind::Fade);
    EXPECT_DOUBLE_EQ(how->seconds, 1.0);
    EXPECT_EQ(game.runtime().stage().overlay(), nullptr);
}

TEST_F(FileWait, WithEveryFileInTheChangeIsMadeOnTheNextFrameAndNoLoadingScreenShows) {
    laterFilesIn = true;
    game.wait(4.0);
    pressPlay();
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1");
    EXPECT_TRUE(loadingShown.empty());
}

}  // namespace
