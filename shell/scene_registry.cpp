/*
 * Keeps a table of scene factories and a single reward entry, both filled by static objects beside
 * the scenes before anything looks them up. Scene changes by name wait for the files, then create
 * the scene and hand it to the stage. Reports pass through deliverRewardReport, which checks the
 * stage before calling the handler.
 */
#include "shell/scene_registry.h"

#include <map>

#include "engine/runtime.h"

namespace {
std::map<std::string, SceneFactory>& factories() {
    // Made on first use, because registrations in other source files may run before this file's
    // own statics are initialised.
    static std::map<std::string, SceneFactory> map;
    return map;
}
struct RewardEntry {
    SceneTest isRewardScene = nullptr;
    RewardHandler handler = nullptr;
};
RewardEntry& rewardEntry() {
    static RewardEntry entry;
    return entry;
}
}  // namespace

// Registering a name again replaces the earlier factory.
SceneRegistration::SceneRegistration(const char* className, SceneFactory factory) { factories()[className] = factory; }

std::unique_ptr<engine::Scene> createSceneByName(const std::string& className) {
    auto it = factories().find(className);
    return it == factories().end() ? nullptr : it->second();
}

std::vector<std::string> registeredSceneNames() {
    std::vector<std::string> names;
    for (auto& [name, f] : factories()) names.push_back(name);
    return names;
}

// There is one entry, so a later registration replaces the earlier one.
RewardRegistration::RewardRegistration(SceneTest isRewardScene, RewardHandler handler) {
    rewardEntry() = {isRewardScene, handler};
}

bool isRewardScene(const engine::Scene& scene) {
    const RewardEntry& e = rewardEntry();
    return e.isRewardScene && e.isRewardScene(scene);
}

bool deliverRewardReport(const engine::Value& data) {
    const RewardEntry& e = rewardEntry();
    // The runtime is checked before engine::stage() is used; a report during a transition is
    // refused too, even if the reward scene is the running one.
    if (!e.handler || !engine::Runtime::exists()) return false;
    engine::Stage& stage = engine::stage();
    if (!stage.running() || stage.inTransition() || !isRewardScene(*stage.running())) return false;
    e.handler(nullptr, data);
    return true;
}

#include <cstdio>

#include "shell/file_wait.h"

namespace {
std::unique_ptr<engine::Scene> createOrReport(const std::string& className) {
    auto scene = createSceneByName(className);
    if (!scene) std::fprintf(stderr, "error: no scene class '%s'\n", className.c_str());
    return scene;
}
}  // namespace

// A scene is built only once its files are at hand: its pictures' sizes are
// read as it is built.
void replaceScene(const std::string& className, engine::Transition how) {
    // The name is captured by value, as the change may run frames later, when the caller's string
    // is gone.
    whenSceneFilesArrive(className, [className, how] {
        if (auto scene = createOrReport(className)) engine::stage().replace(std::move(scene), how);
    });
}

void pushScene(const std::string& className) {
    whenSceneFilesArrive(className, [className] {
        if (auto scene = createOrReport(className)) engine::stage().push(std::move(scene));
    });
}
