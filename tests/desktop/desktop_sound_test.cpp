// The M key on the desktop: all sound off, kept in desktop-settings beside the
// save, so the next run starts silent; M again turns it back on. Runs the
// desktop loop under SDL's dummy video and audio drivers with a probe game
// that presses M once and reads the game's audio switch before and after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/application.h"
#include "engine/game_link.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "platform/sdl/desktop/desktop_game.h"
#include "platform/sdl/desktop/desktop_paths.h"
#include "support/temp_directory.h"

using namespace engine;

namespace {

// Whether the sound was off as the run started and after its one M press.
std::vector<bool> mutedSeen;

void pushKey(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
}

class PressM : public Layer {
public:
    bool build() override {
        if (!Layer::build()) return false;
        schedule(1.0 / 60, [this](float) { tick(); });
        return true;
    }

private:
    void tick() {
        ++frames;
        if (frames == 2) {
            mutedSeen.push_back(audio().muted());
            pushKey(SDL_KEYDOWN, SDLK_m);
            pushKey(SDL_KEYUP, SDLK_m);
        } else if (frames == 10) {
            mutedSeen.push_back(audio().muted());
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    }
    int frames = 0;
};

class PressMApplication : public Application {
public:
    bool launched() override {
        stage().runFirst(makeScene<PressM>());
        return true;
    }
    void enteredBackground() override { runtime().stopLoop(); }
    void enteredForeground() override { runtime().startLoop(); }
};

std::unique_ptr<PressMApplication> pressMApp;

class LinksOpenAtOnce final : public GuardedUrlOpener {
public:
    explicit LinksOpenAtOnce(UrlOpener& platform) : platform_(platform) {}
    void open(const std::string& url) override { platform_.open(url); }
    void setEnabled(bool) override {}
    bool isEnabled() const override { return false; }
    bool settle(bool) override { return false; }

private:
    UrlOpener& platform_;
};

GameLink pressMGame() {
    GameLink game;
    game.design = {1096, 640};
    game.start = [](void*) { pressMApp = std::make_unique<PressMApplication>(); };
    game.sceneNamed = [](const std::string&) { return std::unique_ptr<Scene>(); };
    game.isRewardScene = [](const Scene&) { return false; };
    game.reportReward = [](const Value&) { return false; };
    game.guardLinks = [](UrlOpener& platform) { return std::make_unique<LinksOpenAtOnce>(platform); };
    return game;
}

TEST(DesktopSound, TheMKeyTurnsAllSoundOffAndTheChoiceSurvivesARestart) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TempDirectory dir;
    sdl::DesktopOptions options;
    options.storeFile = dir.file("save");
    const auto settings = sdl::settingsFileBeside(options.storeFile);
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(sdl::runDesktopGame(options, pressMGame(), {}), 0) << run;
        pressMApp.reset();
    }
    EXPECT_EQ(mutedSeen, (std::vector<bool>{false, true,    // on at first; M: off
                                            true, false,    // off after the restart; M: on
                                            false, true}))  // on after the restart; M: off
        << "muted before and after M, run by run";
    EXPECT_FALSE(sdl::loadSettings(settings).sound);
    EXPECT_NE(test::TempDirectory::read(settings.string()).value_or("").find("sound=0\n"), std::string::npos);
}

}  // namespace
