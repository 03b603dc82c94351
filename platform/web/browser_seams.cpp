// The browser side of platform_seams.h: frames driven by the browser's
// animation frames (paused behind a goodbye when the game quits), saves kept
// in IndexedDB, links in a new tab that cannot reach back into the game.
#include "platform/sdl/desktop/platform_seams.h"

#include <emscripten.h>

#include "engine/runtime.h"
#include "engine/stage.h"
#include "platform/web/browser_save_ops.h"
#include "platform/web/held_frames.h"

namespace sdl {
namespace {

std::function<FramePace()>& currentFrame() {
    static std::function<FramePace()> frame;
    return frame;
}

// The page says goodbye once the game has ended (see wbComeBack).
EM_JS(void, sayGoodbye, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});

// Frames held by a test (held_frames.h).
bool framesHeld = false;

void browserFrame() {
    if (framesHeld) return;
    if (currentFrame()().finished) {
        emscripten_pause_main_loop();
        sayGoodbye();
    }
}

// One edge of what the page keeps the game's design area clear of (0 left,
// 1 top, 2 right, 3 bottom), in the canvas's pixels: page.js measures it in
// the page's pixels.
EM_JS(float, keptClear, (int side, int canvasPixelsWide), {
    const clear = Module.keepClear;
    const canvas = Module.canvas;
    if (!clear || !canvas || !canvas.clientWidth) return 0;
    return [ clear.left, clear.top, clear.right, clear.bottom ][side] * canvasPixelsWide / canvas.clientWidth;
});

PageRequests& pageRequests() {
    static PageRequests requests;
    return requests;
}

EM_JS(void, soundShownOnPage, (int on), {
    if (Module.onSoundChanged) Module.onSoundChanged(on != 0);
});

EM_JS(void, openInNewTab, (const char* url), {
    // noopener: the new tab gets no handle on this page.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

EM_JS(double, pageSplashSeconds, (), { return Module.wbSplashShownSeconds ? Module.wbSplashShownSeconds() : 0; });

}  // namespace

double splashShownSeconds() { return pageSplashSeconds(); }

// A page cannot close itself (nor should it leave for the page before it), so
// a game that quit stands paused behind the page's goodbye; the player's tap
// on it brings the game back where it was.
extern "C" EMSCRIPTEN_KEEPALIVE void wbComeBack() {
    engine::runtime().stage().carryOn();
    emscripten_resume_main_loop();
}

// The page has lost its pictures (a lost WebGL context): the game stands still
// until the page starts again.
extern "C" EMSCRIPTEN_KEEPALIVE void wbPause() { emscripten_pause_main_loop(); }

// The page's mute control and its choice of a back button.
extern "C" EMSCRIPTEN_KEEPALIVE void wbSetSound(int on) {
    if (pageRequests().sound) pageRequests().sound(on != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE void wbShowBackButton(int shown) {
    if (pageRequests().backButton) pageRequests().backButton(shown != 0);
}

void listenToPage(PageRequests requests) { pageRequests() = std::move(requests); }

void tellPageSound(bool on) { soundShownOnPage(on ? 1 : 0); }

// The browser calls browserFrame on each animation frame; the fixed steps and
// their count stay in the game's frame(). This never returns to the caller:
// the game lives on in the browser's frames.
void driveFrames(std::function<FramePace()> frame) {
    currentFrame() = std::move(frame);
    emscripten_set_main_loop(browserFrame, 0, 1);
}

store::FileOps& saveFileOps() { return web::browserSaveOps(); }

engine::Insets keepClearInsets(int outputW, int) {
    return {keptClear(0, outputW), keptClear(1, outputW), keptClear(2, outputW), keptClear(3, outputW)};
}

bool savesOnAWriterThread() { return false; }

bool openLink(const std::string& url, std::string& error) {
    openInNewTab(url.c_str());
    return true;
}

}  // namespace sdl

void web::holdFrames(bool hold) { sdl::framesHeld = hold; }
