// Drives the title screen and the level map in the headless game. Images may
// read as 0 x 0 in a build without pictures, so tests give the nodes they touch
// a size of their own after opening a scene. Music starts on, as after a launch.
#pragma once

#include <string>

#include "preparation/prep_driver.h"
#include "shell/music_state.h"

namespace menu_test {

class MenuDriver : public prep_test::PrepDriver {
public:
    MenuDriver() { setMusicState(1); }

    // Gives the named node a content size, so taps on its centre hit it.
    void size(const std::string& name, float w, float h) {
        if (engine::Node* n = node(name)) n->setContentSize({w, h});
    }
    void openHome() {
        open("Home");
        sizeHomeButtons();
    }
    // The title screen's buttons and the dialog's items, 100 x 60 each.
    void sizeHomeButtons() {
        for (const char* name :
             {"playButton", "rateButton", "moreGamesButton", "titleButton", "soundButton", "muteButton", "yesButton",
              "noButton", "promoIcons[1]", "promoIcons[2]", "promoIcons[3]", "promoIcons[4]"})
            size(name, 100, 60);
    }
    // Words sent through the bridge since the game started.
    int sent(const std::string& word) {
        int n = 0;
        for (const std::string& w : game.bridgeWords()) n += w == word;
        return n;
    }
};

}  // namespace menu_test
