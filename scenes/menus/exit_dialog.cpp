// The home scene's exit dialog: a shade, a panel, yes and no, and four pulsing
// promotion icons, built hidden with the scene. The back key toggles it at most
// once a second; yes ends the game at once, no or any icon closes it.
#include <string>

#include "bridge/private_message.h"
#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/menus/home.h"
#include "toolkit/animations.h"

using namespace engine;

void Home::buildExitDialog() {
    exitMenu = addMenu(this, "exitMenu", 515);
    auto callback = [this](MenuItem* sender) { backMenuCallback(sender); };
    yesButton = addMenuItem(exitMenu, "e_btn_yes.png", "e_btn_yes_p.png", "yesButton", {350, 515}, callback);
    noButton = addMenuItem(exitMenu, "e_btn_no.png", "e_btn_no_p.png", "noButton", {680, 515}, callback);
    const Vec2 iconAt[4] = {{360, 360}, {660, 360}, {360, 200}, {660, 200}};
    for (int n = 1; n <= 4; ++n) {
        const std::string image = "sh_moreGames" + std::to_string(n) + ".png";
        promoIcons[n - 1] =
            addMenuItem(exitMenu, image, image, "promoIcons[" + std::to_string(n) + "]", iconAt[n - 1], callback);
        Animations::scaleUpDown2(promoIcons[n - 1]);
    }

    exitPanel = addSprite(this, "e_overlay.png", "exitPanel", {550, 320}, 513);
    exitShade = addSprite(this, "e_overlay_black.png", "exitShade", {548, 320}, 512);
    exitShade->setOpacity(200);
    showExitDialog(false);
}

void Home::showExitDialog(bool shown) {
    exitMenu->setVisible(shown);
    exitPanel->setVisible(shown);
    exitShade->setVisible(shown);
    dialogOpen = shown;
}

void Home::keyReleased(Key key) {
    backKey.keyReleased(*this, key, [this] {
        audio().playEffect("m_click.mp3");
        audio().playEffect("m_click.mp3");
        if (!dialogOpen) privateMessage(names::word::kShowSlot1);
        showExitDialog(!dialogOpen);
    });
}

void Home::backMenuCallback(MenuItem* sender) {
    audio().playEffect("m_click.mp3");
    if (sender == yesButton) {
        // Every store write is already on disk, so nothing is lost by leaving at once.
        runtime().exitProcess(0);
    } else {
        showExitDialog(false);
    }
}
