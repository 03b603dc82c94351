/*
 * Converts the time to whole frames, rounded to the nearest, and runs them back to back; zero or
 * negative time runs none.
 */
#include "platform/sdl/desktop/splash_credit.h"

#include <cmath>

namespace sdl {

void creditSplashShown(engine::Runtime& runtime, double seconds) {
    engine::Stage& stage = runtime.stage();
    const engine::Scene* first = stage.running();
    for (long long frames = std::llround(seconds / engine::kFrameSeconds); frames > 0; --frames) {
        // Tested before each frame, since the previous one may have begun the handover.
        if (stage.running() != first || stage.inTransition() || stage.overlay()) return;
        runtime.frame();
    }
}

}  // namespace sdl
