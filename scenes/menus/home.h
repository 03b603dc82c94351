// The title screen: a scrolling backdrop and two water layers, a rocking boat
// and swinging line, the fish school, the title, the play button that grows in
// and leads to the boat scene, rate-us, more games and the music switch. The
// back key opens the exit dialog, whose nodes this scene builds and owns
// (exit_dialog.cpp).
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "toolkit/back_key.h"
#include "toolkit/fish_school.h"

class Home : public engine::Layer {
public:
    Home();
    bool build() override;
    const char* className() const override { return "Home"; }
    void keyReleased(engine::Key key) override;

    void eventHandler(engine::MenuItem* sender);
    void menuSoundCallback(engine::MenuItem* sender);
    void backMenuCallback(engine::MenuItem* sender);
    void positionChange(float elapsed);

private:
    void buildMusicSwitch();
    void buildScrollingLayers();
    void buildBoatAndLine();
    void buildFish();
    void buildMainMenu();
    void introEnd();
    // Exit dialog (exit_dialog.cpp).
    void buildExitDialog();
    void showExitDialog(bool shown);

    engine::Sprite* backdropFront;
    engine::Sprite* backdropBack;
    engine::Sprite* farWaterFront;
    engine::Sprite* farWaterBack;
    engine::Sprite* nearWaterFront;
    engine::Sprite* nearWaterBack;
    // The fish, their bubbles, fishActive, swimHeight and the start positions.
    FishSchool school;
    int legTimes[6];
    int legTimeIndex;

    engine::MenuItem* playButton;
    engine::MenuItem* rateButton;
    engine::MenuItem* moreGamesButton;
    engine::MenuItem* titleButton;
    engine::MenuItem* soundButton;
    engine::MenuItem* muteButton;
    bool titleBusy;

    engine::MenuItem* yesButton;
    engine::MenuItem* noButton;
    engine::MenuItem* promoIcons[4];
    engine::Menu* exitMenu;
    engine::Sprite* exitPanel;
    engine::Sprite* exitShade;
    bool dialogOpen;
    BackKeyGuard backKey;
};
