// Start-up: the start hook, the delegate and the launch sequence.
#include "shell/app_delegate.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "shell/music_state.h"
#include "shell/progress_note.h"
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
    // The 1096 x 640 stretch-to-fill design reached the runtime through the game
    // link when the platform created it (shell/game_link.h); the 1/60 s frame
    // interval is the runtime's fixed step (kFrameSeconds).
    rt.stage().runFirst(engine::makeScene<SplashScene>());
    rt.stage().setNotice(ProgressNote::create());
    return true;
}

void AppDelegate::enteredBackground() { engine::runtime().stopLoop(); }
void AppDelegate::enteredForeground() { engine::runtime().startLoop(); }

extern "C" void whiskerbayStart(void*) {
    logDebug("main", "whiskerbayStart");
    owner = std::make_unique<AppDelegate>();
}

AppDelegate* installedDelegate() { return owner.get(); }
