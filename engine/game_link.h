// What a platform needs to know of the game it runs, beyond the Application the
// game installs: handed to the platform by the program that puts the two
// together, so no platform depends on the game's code.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/value.h"

namespace engine {

struct GameLink {
    // The size of the game's design area (the Runtime is created with it).
    Size design;
    // The game's native start hook: installs its Application. The argument is
    // the platform's native environment; platforms without one pass null.
    void (*start)(void* env) = nullptr;
    // A new scene of the named class, or null when there is none.
    std::function<std::unique_ptr<Scene>(const std::string& className)> sceneNamed;
    // Whether `scene` is the game's reward scene, over which a platform shows
    // its rewarded video.
    std::function<bool(const Scene& scene)> isRewardScene;
    // Hands the rewarded-video service's report to the game; false when it
    // reached nobody (the reward scene was no longer running).
    std::function<bool(const Value& report)> reportReward;
    // The game's grown-up check in front of the platform's link opener: every
    // link out of the game, the platform's own ones included, goes through the
    // opener this returns (which keeps a reference to `platform`).
    std::function<std::unique_ptr<GuardedUrlOpener>(UrlOpener& platform)> guardLinks;
    // The picture of the back button a platform without a back key shows (engine/back_button.h).
    std::string backButton;
};

}  // namespace engine
