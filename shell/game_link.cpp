/*
 * Fills in the hooks through which a platform drives the game; apart from the design size and the
 * back button's picture they are functions, called later by the platform.
 */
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
    // The gate keeps a reference to `platform`, which must therefore outlive it.
    game.guardLinks = [](engine::UrlOpener& platform) { return std::make_unique<GatedUrlOpener>(platform); };
    game.backButton = "c_btn_back.png";
    return game;
}
