// The home scene's exit dialog: a shade, a panel, yes and no, and four pulsing
// promotion icons, built hidden with the scene. The back key toggles it at most
// once a second; yes ends the game at once, no or any icon closes it.
#include <string>

#include "bridge/private_message.h"
#include "engine/action.h"
#include "engine/runtime.h"
#include "scenes/menus/home.h"
#include "toolkit/animations.h"

using namespace engine;

void Home::buildExitDialog() {
    auto item = [this](const std::string& normal, const std::string& pressed, const std::string& name, Vec2 at) {
        auto button = MenuItem::make(normal, pressed, [this](MenuItem* sender) { backMenuCallback(sender); });
        button->setName(name);
        button->setPosition(at);
        return button;
    };
    auto menu = Menu::make();
    menu->setName("exitMenu");
    yesButton = menu->addItem(item("e_btn_yes.png", "e_btn_yes_p.png", "yesButton", {350, 515}));
    noButton = menu->addItem(item("e_btn_no.png", "e_btn_no_p.png", "noButton", {680, 515}));
    const Vec2 iconAt[4] = {{360, 360}, {660, 360}, {360, 200}, {660, 200}};
    for (int n = 1; n <= 4; ++n) {
        const std::string image = "sh_moreGames" + std::to_string(n) + ".png";
        promoIcons[n - 1] = menu->addItem(item(image, image, "promoIcons[" + std::to_string(n) + "]", iconAt[n - 1]));
        Animations::scaleUpDown2(promoIcons[n - 1]);
    }
    exitMenu = addChild(std::move(menu), 515);

    auto panel = Sprite::make("e_overlay.png");
    panel->setName("exitPanel");
    panel->setPosition(550, 320);
    exitPanel = addChild(std::move(panel), 513);

    auto shade = Sprite::make("e_overlay_black.png");
    shade->setName("exitShade");
    shade->setPosition(548, 320);
    shade->setOpacity(200);
    exitShade = addChild(std::move(shade), 512);
    showExitDialog(false);
}

void Home::showExitDialog(bool shown) {
    exitMenu->setVisible(shown);
    exitPanel->setVisible(shown);
    exitShade->setVisible(shown);
    dialogOpen = shown;
}

void Home::keyReleased(Key key) {
    if (key != Key::Back || backPressed) return;
    backPressed = true;
    audio().playEffect("m_click.mp3");
    audio().playEffect("m_click.mp3");
    if (!dialogOpen) privateMessage("showSlot1");
    showExitDialog(!dialogOpen);
    run(act::sequence(act::wait(1.0), act::call([this] { backPressed = false; })));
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
