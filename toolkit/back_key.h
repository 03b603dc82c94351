// The back key is handled once per press: the guard is set, the scene acts, and
// a 1.0 s wait on the scene clears the guard, so a key held down or pressed again
// at once does not act twice.
#pragma once

#include <functional>

#include "engine/layer.h"

class BackKeyGuard {
public:
    // Runs `act` for a released back key unless an earlier press is still
    // guarded; the 1.0 s wait runs on `scene` after `act`, so an act that stops
    // the scene's actions does not stop it.
    void keyReleased(engine::Layer& scene, engine::Key key, const std::function<void()>& act);

private:
    bool backPressed = false;
};
