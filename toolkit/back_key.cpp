/*
 * Lets one released back key through, then drops repeats until a callback on the scene reopens the
 * guard.
 */
#include "toolkit/back_key.h"

#include "engine/action.h"

void BackKeyGuard::keyReleased(engine::Layer& scene, engine::Key key, const std::function<void()>& act) {
    if (key != engine::Key::Back || backPressed) return;
    backPressed = true;
    act();
    using namespace engine::act;
    scene.run(sequence(wait(1.0), call([this] { backPressed = false; })));
}
