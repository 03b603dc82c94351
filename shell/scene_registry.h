// Scenes by class name, for the simulator's `open` and for tests, and the entry
// through which a platform's rewarded-video service reports to the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/value.h"

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

// Registers a factory at static-initialisation time: one line beside each scene.
struct SceneRegistration {
    SceneRegistration(const char* className, SceneFactory factory);
};

// A new scene of the named class, or null for a class that does not exist.
std::unique_ptr<engine::Scene> createSceneByName(const std::string& className);
std::vector<std::string> registeredSceneNames();

// The reward report handler and the test for the scene that must be running
// for it to be delivered (engine::holdsLayer<TheRewardLayer>).
using RewardHandler = void (*)(engine::Node* sender, const engine::Value& data);
using SceneTest = bool (*)(const engine::Scene& scene);
struct RewardRegistration {
    RewardRegistration(SceneTest isRewardScene, RewardHandler handler);
};
// Whether `scene` is the one the reward handler belongs to.
bool isRewardScene(const engine::Scene& scene);
// Delivers a report to the handler when its scene is the running scene; returns
// whether it was delivered (a report for a scene that already left reaches nobody).
bool deliverRewardReport(const engine::Value& data);

#include "engine/stage.h"

// Scene changes by class name, so each scene names where it goes without
// depending on the code of that scene. An unknown class is a programming error:
// it is reported on stderr and the running scene stays.
void replaceScene(const std::string& className, engine::Transition how);
void pushScene(const std::string& className);
