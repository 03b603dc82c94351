// The desktop's own full-screen cards on the headless backend in simulated
// time: the house interstitial and the rewarded "video" are overlays on the
// stage, over the game paused beneath them, animated by actions and closed
// through the engine's touch and back-key listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/cards/whiskerbay_cards.h"
#include "engine/runtime.h"
#include "engine/text_label.h"
#include "platform/sdl/desktop/card.h"
#include "platform/sdl/desktop/house_ads.h"
#include "platform/sdl/desktop/reward_video.h"
#include "preparation/prep_driver.h"
#include "shell/game_link.h"
#include "shell/scene_registry.h"
#include "support/blank_scene.h"

namespace {

// Drives the two desktop cards through the same overlay slot of the stage. House ads need an
// explicit cache and then a show, while the reward video starts by itself when a reward scene is
// pushed. The tests step at least one frame after a show, push or closing input before they look
// at the overlay, and then compare the game beneath with values read earlier. Positions are in
// design units with y growing upward.
constexpr engine::Vec2 kClose = sdl::Card::kClosePosition;

// Looks the node up afresh on each call, so no test keeps a pointer into a card that has closed.
// The result is null when no overlay is up.
engine::Node* cardNode(const std::string& name) {
    engine::Scene* overlay = engine::stage().overlay();
    return overlay ? overlay->findByName(name) : nullptr;
}

class HouseAdCard : public ::testing::Test, public prep_test::PrepDriver {
protected:
    void SetUp() override { open("Play1"); }
    // Built before SetUp opens Play1, and starts with nothing cached, so a test must call cache
    // before show can have an effect.
    sdl::HouseAds ads{true, whiskerbayCards()};
};

TEST_F(HouseAdCard, IsNeverAvailableWhenSwitchedOffOrWithoutItsArt) {
    sdl::CardArt missing = whiskerbayCards();
    missing.houseAd.backdrop = "no_such_picture.png";
    sdl::HouseAds off(false, whiskerbayCards());
    sdl::HouseAds withoutArt(true, missing);
    for (sdl::HouseAds* never : {&off, &withoutArt}) {
        // Caching first rules out the ordinary reason for being unavailable; what remains is the
        // switch or the missing backdrop.
        never->cache("home");
        EXPECT_FALSE(never->isAvailable("home"));
        never->show("home");
        game.frames(1);
        EXPECT_FALSE(never->showing());
        EXPECT_EQ(engine::stage().overlay(), nullptr);
    }
}

TEST_F(HouseAdCard, IsReadyOnceCachedAndShowsOverThePausedGameUntilClosed) {
    ads.show("gameover");  // not cached: nothing
    game.frames(1);
    EXPECT_EQ(engine::stage().overlay(), nullptr);
    ads.cache("gameover");
    EXPECT_TRUE(ads.isAvailable("gameover"));
    // Readiness is kept per placement: caching gameover must not make home available.
    EXPECT_FALSE(ads.isAvailable("home"));

    // Read before the show, so the exact comparison further down also proves that the frame which
    // brings up the card does not move the boat.
    const float rockBefore = node("boat")->rotation();
    ads.show("gameover");
    game.frames(1);
    ASSERT_NE(engine::stage().overlay(), nullptr);
    EXPECT_EQ(engine::stage().front(), engine::stage().overlay());
    EXPECT_EQ(game.sceneClass(), "Play1") << "the game's scene stays beneath";
    EXPECT_FALSE(ads.isAvailable("gameover")) << "used up until cached again";
    // Taken once the card is up; the two seconds waited next must add nothing to it.
    const double gameTime = game.runtime().time();
    game.wait(2.0);
    EXPECT_EQ(node("boat")->rotation(), rockBefore) << "the game is paused while the card shows";
    EXPECT_EQ(game.runtime().time(), gameTime) << "and its time stands still, as a recording counts it";

    game.tap(548, 320);  // not the close button
    game.frames(1);
    EXPECT_NE(engine::stage().overlay(), nullptr);
    game.tap(kClose.x, kClose.y);
    game.frames(1);
    EXPECT_EQ(engine::stage().overlay(), nullptr);
    EXPECT_FALSE(ads.showing());
    game.wait(0.5);
    EXPECT_NE(node("boat")->rotation(), rockBefore) << "the game goes on";

    // Runs the cycle again with the other placement, which also shows that a closed card leaves
    // the same HouseAds object usable.
    ads.cache("home");
    ads.show("home");
    game.frames(1);
    ASSERT_NE(engine::stage().overlay(), nullptr);
    game.back();
    game.frames(1);
    EXPECT_EQ(engine::stage().overlay(), nullptr) << "the back key closes it";
    EXPECT_EQ(game.sceneClass(), "Play1") << "and does not reach the game";
}

TEST_F(HouseAdCard, TheCloseButtonActsOnlyOnATapThatBeganOnIt) {
    sdl::CardArt noClosePicture = whiskerbayCards();
    noClosePicture.closeButton = "no_such_picture.png";
    // Both rounds make the same touches, so the area that closes the card must not depend on
    // whether the button's picture was found.
    for (const sdl::CardArt& art : {whiskerbayCards(), noClosePicture}) {
        SCOPED_TRACE(art.closeButton);
        sdl::HouseAds shown(true, art);
        shown.cache("home");
        shown.show("home");
        game.frames(1);
        ASSERT_NE(engine::stage().overlay(), nullptr);
        // With the normal art both names are equal, so the node must be hidden; with
        // no_such_picture.png they differ, so it must be visible.
        EXPECT_EQ(cardNode("closeButton")->visible(), art.closeButton != whiskerbayCards().closeButton)
            << "the plain stand-in shows only where the picture is missing";

        game.down(548, 320);  // a drag from the middle onto the button
        game.move(kClose.x, kClose.y);
        game.up(kClose.x, kClose.y);
        game.frames(1);
        EXPECT_NE(engine::stage().overlay(), nullptr) << "a touch that began elsewhere closes nothing";

        game.down(kClose.x, kClose.y);  // pressed, then slid off
        game.move(548, 320);
        game.up(548, 320);
        game.frames(1);
        EXPECT_NE(engine::stage().overlay(), nullptr) << "sliding off the button cancels it";

        // 40 units right of and 40 below the close position, still inside the touch area.
        game.tap(kClose.x + 40, kClose.y - 40);  // the button's corner, where a missing picture leaves it too
        game.frames(1);
        EXPECT_EQ(engine::stage().overlay(), nullptr);
        EXPECT_FALSE(shown.showing());
    }
}

TEST_F(HouseAdCard, TheBoatBobsAndRocksByActions) {
    ads.cache("home");
    ads.show("home");
    game.frames(1);
    engine::Node* boat = cardNode("boat");
    ASSERT_NE(boat, nullptr);
    // One action for the bob and one for the rock, running side by side.
    EXPECT_EQ(boat->runningActions(), 2u);
    // One frame has already run, so its 1/60 s is taken off to land at 0.625 s, a quarter of the
    // 2.5 s bob. The height swings 14 units either side of 280: 294 at the top, then 266 half a
    // cycle (1.25 s) later.
    game.wait(0.625 - 1.0 / 60);  // the top of the bob, the rock on its way to 4 degrees
    EXPECT_NEAR(boat->position().y, 294, 0.5);
    EXPECT_GT(boat->rotation(), 2);
    game.wait(1.25);
    EXPECT_NEAR(boat->position().y, 266, 0.5);
}

TEST_F(HouseAdCard, SceneChangesTheGameAsksForWaitUntilTheCardIsClosed) {
    ads.cache("gameover");
    ads.show("gameover");
    // The boat scene's next button: an ad, then the rod scene through a fade.
    replaceScene("Play1a", engine::Transition::fade(1.0));
    // Longer than the one-second fade, so a change that was not held back would have finished by
    // now and shown as Play1a.
    game.wait(3.0);
    EXPECT_EQ(game.sceneClass(), "Play1");
    game.back();
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    // Still fading one frame after the close, so the fade starts only then and did not run down
    // unseen under the card.
    EXPECT_TRUE(engine::stage().inTransition());
}

class RewardVideoCard : public ::testing::Test, public prep_test::PrepDriver {
protected:
    void SetUp() override {
        const engine::GameLink link = whiskerbayGame();
        // The video must exist before the reward scene is pushed: no test calls a show on it, so
        // it has to notice the scene on the stage through isRewardScene. It pays through
        // reportReward.
        video = std::make_unique<sdl::RewardVideo>(engine::stage(), link.isRewardScene, link.reportReward,
                                                   whiskerbayCards());
        // The 40 is the coin balance to start from: a full video leads to 140, an early close
        // leaves 40.
        pushRewardScene(40);
        game.frames(1);
    }
    std::string countdown() {
        // The cast gives null both for a missing node and for one that is no label, so a failed
        // check prints the placeholder text instead of crashing.
        auto* label = dynamic_cast<engine::TextLabel*>(cardNode("countdown"));
        return label ? label->text() : "<no countdown>";
    }
    // How many of the progress ring's twelve steps are fully lit.
    int litRingSteps() {
        int lit = 0;
        for (int k = 0; k < 12; ++k) {
            engine::Node* step = cardNode("ringSteps[" + std::to_string(k) + "]");
            // Only full opacity counts, so a step still fading in is left out.
            if (step && step->opacity() == 255) ++lit;
        }
        return lit;
    }
    std::unique_ptr<sdl::RewardVideo> video;
};

TEST_F(RewardVideoCard, WatchedToTheEndPaysAHundredCoinsThroughTheRewardScene) {
    ASSERT_NE(engine::stage().overlay(), nullptr);
    EXPECT_TRUE(video->showing());
    EXPECT_EQ(countdown(), "6");
    game.wait(2.5);
    // The countdown rounds up: with about 3.5 of its 6 seconds left it reads 4, and with 0.1 s
    // left it still reads 1.
    EXPECT_EQ(countdown(), "4");
    game.wait(sdl::RewardVideo::kSeconds - 2.5 - 0.1);
    EXPECT_EQ(countdown(), "1");
    EXPECT_EQ(game.sceneClass(), "Reward_Video") << "its own 0.5 s wait is paused beneath the video";
    EXPECT_EQ(key("COINS"), 0);

    // Crosses the end, which was 0.1 s away. The credit is in COINS at once, while the change to
    // the rod scene is checked two frames later.
    game.wait(0.2);
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(key("COINS"), 100);
    EXPECT_TRUE(game.store().getBool("Video_Watched", false));
    game.frames(2);
    EXPECT_EQ(engine::stage().overlay(), nullptr);
    EXPECT_EQ(game.sceneClass(), "Play1a");
    // Time for the rod scene to move the 100 from COINS into coin: 40 + 100 = 140.
    game.wait(0.3);
    EXPECT_EQ(key("coin"), 140) << "the rod scene collects the credit";
    game.wait(10);
    EXPECT_EQ(key("coin"), 140) << "one video pays once";
}

TEST_F(RewardVideoCard, TheProgressRingFillsOverTheWholeVideo) {
    EXPECT_EQ(litRingSteps(), 0);
    game.wait(sdl::RewardVideo::kSeconds / 2.0);
    EXPECT_EQ(litRingSteps(), 6) << "half the video, half the ring";
    // Stops 0.1 s before the end, inside the last twelfth of the video, so eleven steps are full
    // and the twelfth is not.
    game.wait(sdl::RewardVideo::kSeconds / 2.0 - 0.1);
    EXPECT_EQ(litRingSteps(), 11) << "the last step is still lighting";
    EXPECT_TRUE(video->showing());
}

TEST_F(RewardVideoCard, ClosingEarlyPaysNothing) {
    // The close button goes first and uses the scene pushed by SetUp; the back key round has to
    // push its own.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        if (byBackKey) {
            pushRewardScene(40);
            game.frames(1);
        }
        ASSERT_TRUE(video->showing());
        game.wait(1.0);
        if (byBackKey) game.back();
        else game.tap(kClose.x, kClose.y);
        game.frames(2);
        EXPECT_FALSE(video->showing());
        EXPECT_EQ(engine::stage().overlay(), nullptr);
        // The default is true here, so false can only come from a stored value: closing early must
        // write the key, not just leave it out.
        EXPECT_FALSE(game.store().getBool("Video_Watched", true));
        EXPECT_EQ(game.sceneClass(), "Play1a");
        // Waits a whole video's length, so a payment still pending after the close would show up
        // in the balances.
        game.wait(sdl::RewardVideo::kSeconds);
        EXPECT_EQ(key("COINS"), 0);
        EXPECT_EQ(key("coin"), 40);
    }
}

TEST_F(RewardVideoCard, OtherScenesPushedPlayNothing) {
    // SetUp has already started a video, which must be gone before the blank scene can show that
    // it starts none.
    game.back();  // closes the video
    game.frames(2);
    engine::stage().push(engine::makeScene<testing_support::BlankLayer>());
    game.frames(2);
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(engine::stage().overlay(), nullptr);
}

}  // namespace
