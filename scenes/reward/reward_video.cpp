/*
 * A timer started in build and a report reaching the static gameTestMethod both end in leave,
 * whichever comes first. The outcome of a report travels through the key-value store, not through
 * the scene. The two static objects at the end make the scene creatable by name and route reports
 * here.
 */
#include "scenes/reward/reward_video.h"

#include "bridge/private_message.h"
#include "engine/action.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/scene_registry.h"

bool Reward_Video::build() {
    if (!Layer::build()) return false;
    using namespace engine::act;
    run(sequence(wait(0.5), call([this] { leave(); })));
    return true;
}

void Reward_Video::leave() {
    if (leaving) return;
    leaving = true;
    engine::stage().pop();
}

// Data that is not a map is ignored and leaves the closing to the timer; a map without
// "test_response" counts as not watched and still closes the scene.
void Reward_Video::gameTestMethod(engine::Node*, const engine::Value& data) {
    if (!data.isMap()) return;
    const engine::ValueMap& report = data.asMap();
    auto entry = report.find("test_response");
    const bool watched = entry != report.end() && entry->second.asString() == "video_watched";
    if (watched) {
        privateMessage(names::word::kShowSlot3);
        engine::StoreBatch credit(engine::store());
        engine::store().setBool(names::key::kVideoWatched, true);
        // Sets the amount instead of adding to it, so a repeated report still leaves 100.
        engine::store().setInt(names::key::kPendingCoins, 100);
    } else {
        engine::store().setBool(names::key::kVideoWatched, false);
    }
    // Reports are delivered only while this scene runs (see rewardRegistration).
    engine::Scene* running = engine::stage().running();
    if (auto* scene = running ? dynamic_cast<Reward_Video*>(running->layer()) : nullptr) scene->leave();
}

static SceneRegistration registration(names::scene::kRewardVideo, &engine::makeScene<Reward_Video>);
static RewardRegistration rewardRegistration(&engine::holdsLayer<Reward_Video>, &Reward_Video::gameTestMethod);
