// Scene changes that wait for files the platform is still fetching: the title
// opens on the first files alone; a change to a scene whose files are not in
// yet (the grown-up gate's come second, every other scene's last) is held,
// with the game paused behind the loading screen, and made as asked once they
// arrive.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace {

class FileWait : public ::testing::Test {
protected:
    // The splash and the title come with the first files, the gate with the
    // second; every other scene needs the later ones.
    enum Stage { kFirst = 1, kSecond, kLater };
    int stagesIn = kFirst;
    std::vector<bool> loadingShown;
    headless::HeadlessGame game{whiskerbayGame(), options()};

    headless::HeadlessGame::Options options() {
        headless::HeadlessGame::Options o;
        o.sceneFilesArrived = [this](const std::string& scene) {
            if (scene == "SplashScene" || scene == "Home") return true;
            return stagesIn >= (scene == "ParentalGate" ? kSecond : kLater);
        };
        o.showLoading = [this](bool shown) { loadingShown.push_back(shown); };
        return o;
    }

    void press(const std::string& button) {
        engine::Node* item = game.node(button);
        ASSERT_NE(item, nullptr) << button;
        item->setContentSize({100, 60});
        const engine::Vec2 at = item->sceneTransform().apply({50, 30});
        game.tap(at.x, at.y);
    }
};

TEST_F(FileWait, TheTitleOpensOnTheFirstFilesAndPlayWaitsBehindTheLoadingScreenUntilTheRestArrive) {
    game.wait(4.0);
    ASSERT_EQ(game.sceneClass(), "Home");
    EXPECT_TRUE(loadingShown.empty()) << "the title waited for files it does not need";

    press("playButton");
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

    stagesIn = kLater;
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
    stagesIn = kLater;
    game.wait(4.0);
    press("playButton");
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1");
    EXPECT_TRUE(loadingShown.empty());
}

TEST_F(FileWait, ALinkBeforeTheGatesFilesArriveOpensTheGateOnceTheyDo) {
    game.wait(4.0);
    press("moreGamesButton");
    game.wait(1.0);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_EQ(loadingShown, std::vector<bool>{true});

    stagesIn = kSecond;
    game.frames(2);
    EXPECT_EQ(loadingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(game.sceneClass(), "ParentalGate");
    ASSERT_TRUE(game.passGate());
    game.frames(2);
    EXPECT_EQ(game.urls().opened.size(), 1u) << "the link did not open once the grown-up passed the gate";
}

}  // namespace
