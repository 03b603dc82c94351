// The title screen: a scrolling backdrop and two water layers, a rocking boat
// and swinging line, the fish school, the title, the play button that grows in
// and leads to the boat scene, rate-us, more games and the music switch. The
// back key opens the exit dialog, whose nodes this scene builds and owns
// (exit_dialog.cpp).
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "names/game_names.h"
#include "toolkit/back_key.h"
#include "toolkit/fish_school.h"

class Home : public engine::Layer {
public:
    bool build() override;
    const char* className() const override { return names::scene::kHome; }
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

    engine::Sprite* backdropFront = nullptr;
    engine::Sprite* backdropBack = nullptr;
    engine::Sprite* farWaterFront = nullptr;
    engine::Sprite* farWaterBack = nullptr;
    engine::Sprite* nearWaterFront = nullptr;
    engine::Sprite* nearWaterBack = nullptr;
    // The fish, their bubbles, fishActive, swimHeight and the start positions.
    FishSchool school;
    int legTimes[6] = {10, 9, 8, 7, 6, 5};
    int legTimeIndex = 0;

    engine::MenuItem* playButton = nullptr;
    engine::MenuItem* rateButton = nullptr;
    engine::MenuItem* moreGamesButton = nullptr;
    engine::MenuItem* titleButton = nullptr;
    engine::MenuItem* soundButton = nullptr;
    engine::MenuItem* muteButton = nullptr;
    bool titleBusy = true;

    engine::MenuItem* yesButton = nullptr;
    engine::MenuItem* noButton = nullptr;
    engine::MenuItem* promoIcons[4]{};
    engine::Menu* exitMenu = nullptr;
    engine::Sprite* exitPanel = nullptr;
    engine::Sprite* exitShade = nullptr;
    bool dialogOpen = false;
    BackKeyGuard backKey;
};
