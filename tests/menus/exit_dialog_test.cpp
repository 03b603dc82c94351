// The exit dialog of the title screen: built hidden, toggled by the back key at
// most once a second, closed by no or any promotion icon, and yes leaving the
// process with status 0. Touches that miss its items reach the title's buttons.
#include "menus/menu_driver.h"

namespace {

using Strings = std::vector<std::string>;

class DialogDriver : public menu_test::MenuDriver {
public:
    bool dialogShown() {
        const bool menu = shown("exitMenu"), panel = shown("exitPanel"), shade = shown("exitShade");
        EXPECT_EQ(menu, panel);
        EXPECT_EQ(menu, shade);
        return menu;
    }
    void openDialog() {
        openHome();
        game.wait(2.0);
        game.back();
        ASSERT_TRUE(dialogShown());
        sounds();
    }
};

class ExitDialogTest : public ::testing::Test, public DialogDriver {};

TEST_F(ExitDialogTest, IsBuiltHiddenOverTheScene) {
    openHome();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(node("exitShade")->opacity(), 200);
    EXPECT_EQ(node("exitShade")->zOrder(), 512);
    EXPECT_EQ(node("exitPanel")->zOrder(), 513);
    EXPECT_EQ(node("exitMenu")->zOrder(), 515);
    game.wait(0.6);  // the icons pulse even while hidden
    EXPECT_NEAR(node("promoIcons[3]")->scaleX(), 1.0f, 0.05f);
    game.wait(0.3);
    EXPECT_NEAR(node("promoIcons[3]")->scaleX(), 1.2f, 0.05f);
}

TEST_F(ExitDialogTest, BackKeyTogglesTheDialogAtMostOnceASecond) {
    openHome();
    game.back();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(sounds(), (Strings{"m_click.mp3", "m_click.mp3"}));
    EXPECT_EQ(sent("showSlot1"), 1);
    game.wait(0.5);
    game.back();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(sounds(), Strings{});
    game.wait(0.55);
    game.back();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(sounds(), (Strings{"m_click.mp3", "m_click.mp3"}));
    EXPECT_EQ(sent("showSlot1"), 1);  // closing sends nothing
    game.wait(1.05);
    game.back();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(sent("showSlot1"), 2);
    EXPECT_EQ(game.sceneClass(), "Home");
}

TEST_F(ExitDialogTest, NoAndEveryPromotionIconCloseTheDialogAndOpenNothing) {
    for (const char* item : {"noButton", "promoIcons[1]", "promoIcons[2]", "promoIcons[3]", "promoIcons[4]"}) {
        DialogDriver d;
        d.openDialog();
        d.tap(item);
        EXPECT_FALSE(d.dialogShown()) << item;
        EXPECT_EQ(d.sounds(), Strings{"m_click.mp3"}) << item;
        d.game.wait(1.2);
        EXPECT_EQ(d.game.sceneClass(), "Home") << item;
        EXPECT_TRUE(d.game.urls().opened.empty()) << item;
        EXPECT_EQ(d.game.exitStatus(), std::nullopt) << item;
        // The next back press (a second after the last) opens it again.
        d.game.back();
        EXPECT_TRUE(d.dialogShown()) << item;
    }
}

TEST_F(ExitDialogTest, YesLeavesTheProcessAtOnceWithStatusZero) {
    openDialog();
    tap("yesButton");
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
    EXPECT_TRUE(game.runtime().stage().ended());
}

TEST_F(ExitDialogTest, TouchesBesideTheDialogsItemsStillReachTheTitlesButtons) {
    openDialog();
    tap("rateButton");
    EXPECT_EQ(sent("rateUs"), 1);
    tap("soundButton");
    EXPECT_EQ(getMusicState(), 0);
    EXPECT_TRUE(dialogShown());
    tap("playButton");
    game.frames(1);
    EXPECT_EQ(game.sceneClass(), "Play1");
}

TEST_F(ExitDialogTest, ATouchOnADialogItemIsTakenByTheDialogAboveTheTitlesButtons) {
    openDialog();
    // Give the play button a box under the no button.
    node("playButton")->setPosition(680, 515);
    tap("noButton");
    EXPECT_FALSE(dialogShown());
    game.frames(2);
    EXPECT_EQ(game.sceneClass(), "Home");
    EXPECT_EQ(sounds(), Strings{"m_click.mp3"});
}

}  // namespace
