// Start-up: the start hook, the delegate and the launch sequence.
#include "shell/app_delegate.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "shell/music_state.h"
#include "shell/splash_scene.h"

namespace {
std::unique_ptr<AppDelegate> owner;

void logDebug(const char* tag, const char* text) {
    if (std::getenv("WHISKERBAY_DEBUG")) std::fprintf(stderr, "D/%s: %s\n", tag, text);
}
}  // namespace

AppDelegate::AppDelegate() { musicState = 1; }

bool AppDelegate::launched() {
    engine::Runtime& rt = engine::runtime();
    if (rt.services().ads) rt.services().ads->initialise();
    rt.setStatisticsShown(false);
    // The 1096 x 640 stretch-to-fill design and the 1/60 s frame interval are the
    // runtime's fixed settings (kDesignWidth/Height, kFrameSeconds); platforms
    // stretch the design to their window in x and y independently.
    rt.stage().runFirst(engine::makeScene<SplashScene>());
    return true;
}

void AppDelegate::enteredBackground() { engine::runtime().stopLoop(); }
void AppDelegate::enteredForeground() { engine::runtime().startLoop(); }

extern "C" __attribute__((visibility("default"))) void whiskerbayStart(void*) {
    logDebug("main", "whiskerbayStart");
    owner = std::make_unique<AppDelegate>();
}

AppDelegate* installedDelegate() { return owner.get(); }
