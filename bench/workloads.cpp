// The shared benchmark workloads (see workloads.h).
#include "workloads.h"

#include "engine/action.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace bench {
namespace {

// Without built art the images have no size and the hit test sees no fish: give
// the nodes the catch depends on a plausible size then, keep the art's otherwise.
void sizeIfBlank(engine::Node* node, engine::Size size) {
    if (node && node->contentSize().width <= 0) node->setContentSize(size);
}

}  // namespace

void populateSprites(engine::Layer* layer, int count, const std::string& image, bool pulse) {
    using namespace engine;
    for (int i = 0; i < count; ++i) {
        auto sprite = Sprite::make(image);
        sprite->setPosition(static_cast<float>((i * 37) % 897), static_cast<float>((i * 61) % 641));
        Sprite* s = layer->addChild(std::move(sprite));
        const double leg = 1.0 + (i % 7) * 0.1;
        s->run(act::forever(act::sequence(act::moveBy(leg, {200, 0}), act::moveBy(leg, {-200, 0}))));
        s->run(act::forever(act::rotateBy(2.0, 360)));
        if (pulse) s->run(act::forever(act::sequence(act::scaleTo(0.5, 1.2f), act::scaleTo(0.5, 1.0f))));
    }
}

void openSpriteField(headless::HeadlessGame& game, int count, const std::string& image, bool pulse) {
    engine::Stage& stage = game.runtime().stage();
    stage.runFirst(engine::makeScene<SpriteField>());
    populateSprites(stage.running()->layer(), count, image, pulse);
}

bool castAtAFish(headless::HeadlessGame& game) {
    game.wait(8);  // every fish has set off (first waits 1 to 7 s)
    for (int i = 0; i < 10; ++i) sizeIfBlank(game.node("fish[" + std::to_string(i) + "]"), {120, 80});
    for (int k = 0; k < 30; ++k) sizeIfBlank(game.node("lineSegments[" + std::to_string(k) + "]"), {6, 24});
    engine::Node* fish = game.node("fish[0]");
    if (!fish) return false;
    fish->stopAllActions();  // its swim flag stays set, so the timetable leaves it on the hook's path
    fish->setPosition(393, 420);
    game.tap(393, 100);
    return true;
}

bool catchReelingIn(headless::HeadlessGame& game) {
    const int coins = game.store().getInt("coin", 0);
    if (!castAtAFish(game)) return false;
    for (int frame = 0; frame < 120; ++frame) {
        game.frames(1);
        if (game.store().getInt("coin", 0) != coins) return true;
    }
    return false;
}

}  // namespace bench
