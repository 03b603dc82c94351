// The desktop loop end to end: runDesktopGame under SDL's dummy video driver
// plays a probe game, which pushes synthesised mouse, finger, key and window
// events batch by batch from its own frames and records what reaches it. The
// mouse and the first finger make one touch stream in design units (the
// touch screen's own mouse events, other buttons and other fingers ignored),
// the back keys reach the scene, the window going away and coming back
// reaches the application, and a resize changes the mapping.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/game_link.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "platform/sdl/desktop/desktop_game.h"
#include "support/bare_game.h"

using namespace engine;

namespace {

std::vector<std::string> received;

void note(const char* what, Vec2 p) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %.0f,%.0f", what, p.x, p.y);
    received.emplace_back(line);
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The game's window (the only one there is).
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// What to push once `received` holds `after` lines.
struct Batch {
    std::size_t after;
    std::function<void()> send;
};

// The window starts at 548 x 320, half the design, so a window pixel is two
// design units and y is measured from the top.
const std::vector<Batch> kBatches = {
    {0,
     [] {
         push(mouseMotion(50, 50));  // no button held: no touch
         push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
         push(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
         push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
         push(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
         push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 80));
         push(mouseMotion(137, 160, SDL_TOUCH_MOUSEID));
         push(mouseMotion(137, 160));
         push(mouseButton(SDL_MOUSEBUTTONUP, 137, 160));
     }},
    {3,
     [] {
         push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
         push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));     // a second finger
         push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));  // the mouse while a finger is down
         push(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
         push(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
         push(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
         push(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
         push(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
     }},
    {6,
     [] {
         push(key(SDL_KEYDOWN, SDLK_ESCAPE));  // the back key acts on release
         push(key(SDL_KEYUP, SDLK_ESCAPE));
         push(key(SDL_KEYUP, SDLK_a));
         push(key(SDL_KEYUP, SDLK_BACKSPACE));
         push(key(SDL_KEYUP, SDLK_AC_BACK));
     }},
    {9,
     [] {
         // Away while unfocused or minimised; back only when both are over.
         push(window(SDL_WINDOWEVENT_FOCUS_LOST));
         push(window(SDL_WINDOWEVENT_MINIMIZED));
         push(window(SDL_WINDOWEVENT_RESTORED));
         push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
         push(window(SDL_WINDOWEVENT_HIDDEN));
         push(window(SDL_WINDOWEVENT_SHOWN));
     }},
    {13,
     [] {
         // At the design's own size a window pixel is one design unit.
         SDL_SetWindowSize(gameWindow(), 1096, 640);
         push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 80));
         push(mouseButton(SDL_MOUSEBUTTONUP, 100, 80));
     }},
    {15, [] {}},
};

// Records every touch and back key, and sends the next batch once the last
// one has arrived; gives up (and ends the game) if one never does.
class Probe : public Layer {
public:
    bool build() override {
        if (!Layer::build()) return false;
        TouchHandler touch;
        touch.began = [](Vec2 p) {
            note("down", p);
            return true;
        };
        touch.moved = [](Vec2 p) { note("move", p); };
        touch.ended = [](Vec2 p) { note("up", p); };
        setTouchHandler(touch);
        setKeysEnabled(true);
        schedule(1.0 / 60, [this](float) { tick(); });
        return true;
    }
    void keyReleased(Key key) override {
        if (key == Key::Back) received.emplace_back("back");
    }

private:
    void tick() {
        // What the window's creation itself sent (shown, focus) came before.
        if (next == 0 && waited == 0) received.clear();
        if (++waited > 600 || next == kBatches.size()) return quit();
        if (received.size() < kBatches[next].after) return;
        kBatches[next++].send();
        waited = 0;
    }
    void quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    std::size_t next = 0;
    int waited = 0;
};

class ProbeApplication : public Application {
public:
    bool launched() override {
        stage().runFirst(makeScene<Probe>());
        return true;
    }
    void enteredBackground() override {
        received.emplace_back("background");
        runtime().stopLoop();
    }
    void enteredForeground() override {
        received.emplace_back("foreground");
        runtime().startLoop();
    }
};

std::unique_ptr<ProbeApplication> probe;

GameLink probeGame() {
    GameLink game = testing_support::bareGame();
    game.start = [](void*) { probe = std::make_unique<ProbeApplication>(); };
    return game;
}

TEST(DesktopLoop, MouseFingersKeysAndWindowEventsReachTheGameAsOneStream) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto dir = std::filesystem::temp_directory_path() / ("wb-desktop-loop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    sdl::DesktopOptions options;
    options.mute = true;
    options.storeFile = (dir / "save").string();
    options.windowWidth = 548;
    options.windowHeight = 320;

    EXPECT_EQ(sdl::runDesktopGame(options, probeGame(), {}), 0);
    probe.reset();
    std::filesystem::remove_all(dir);

    EXPECT_EQ(received, (std::vector<std::string>{
                            "down 200,480", "move 274,320", "up 274,320",  // the mouse, scaled by two
                            "down 548,480", "move 274,320", "up 274,320",  // the first finger only
                            "back", "back", "back",                        // Escape, Backspace, the back key
                            "background", "foreground",                    // unfocused, minimised, back
                            "background", "foreground",                    // hidden and shown
                            "down 100,560", "up 100,560",                  // after the resize
                        }));
}

}  // namespace
