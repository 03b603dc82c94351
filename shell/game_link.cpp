#include "shell/game_link.h"

#include "shell/app_delegate.h"
#include "shell/gated_url_opener.h"
#include "shell/scene_registry.h"

engine::GameLink whiskerbayGame() {
    engine::GameLink game;
    // Landscape, stretched over the whole screen in x and y independently.
    game.design = {1096, 640};
    game.start = &whiskerbayStart;
    game.sceneNamed = &createSceneByName;
    game.isRewardScene = &isRewardScene;
    game.reportReward = &deliverRewardReport;
    game.guardLinks = [](engine::UrlOpener& platform) { return std::make_unique<GatedUrlOpener>(platform); };
    game.backButton = "c_btn_back.png";
    game.cards = {
        "f_MarkerFelt.ttf",
        "c_coin_cancel.png",
        {"ad_house.png",
         "Whisker Bay",
         "The cat is going fishing. Come along!",
         "h_boat.png",
         {"h_fish_1.png", "h_fish_2.png"}},
        // Fish that face left, the way they swim across the screen.
        {"v_screen.png",
         "v_tv.png",
         "Fish parade",
         {"h_fish_1.png", "h_fish_2.png", "p12_fish_7.png", "p12_fish_6.png"},
         "c_coin.png",
         "v_ring.png",
         "v_ring_step.png"},
    };
    return game;
}
