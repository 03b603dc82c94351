// The desktop window, its frame loop and its input.
#include "platform/sdl/desktop/desktop_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "engine/application.h"
#include "engine/back_button.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "platform/sdl/desktop/desktop_paths.h"
#include "platform/sdl/desktop/desktop_store.h"
#include "platform/sdl/desktop/desktop_urls.h"
#include "platform/sdl/desktop/frame_clock.h"
#include "platform/sdl/desktop/house_ads.h"
#include "platform/sdl/desktop/idle_warm_up.h"
#include "platform/sdl/desktop/mixer_audio.h"
#include "platform/sdl/desktop/platform_seams.h"
#include "platform/sdl/desktop/pointer_input.h"
#include "platform/sdl/desktop/reward_video.h"
#include "platform/sdl/desktop/sound_switch.h"
#include "platform/sdl/desktop/splash_credit.h"
#include "platform/sdl/desktop/window.h"
#include "platform/sdl/desktop/window_presence.h"
#include "platform/sdl/render/font_cache.h"
#include "platform/sdl/render/scene_renderer.h"
#include "platform/sdl/render/sdl_libraries.h"
#include "platform/session/session_recorder.h"
#include "platform/store/path_safety.h"

namespace sdl {
namespace {

void noDisplay(const char* why) {
    std::fprintf(stderr,
                 "whiskerbay: there is no display to open the game's window on (%s).\n"
                 "Play it from a desktop session, or without one through a virtual display:\n"
                 "    xvfb-run ./game play\n",
                 why);
}

// The game on the desktop. It starts before its window is made, so the first
// scene's pictures decode on a worker while SDL makes the window and renderer
// (which takes far longer); show() then draws into the window.
class DesktopGame {
public:
    DesktopGame(const DesktopOptions& options, engine::GameLink game, const CardArt& cards,
                const std::filesystem::path& assetDir, const std::filesystem::path& storeFile)
        : game_(std::move(game)),
          assetDir_(assetDir),
          settingsFile_(settingsFileBeside(storeFile)),
          fonts_(assetDir),
          text_(fonts_),
          audio_(assetDir),
          sound_(audio_),
          store_(openStore(storeFile, !options.storeFile.empty())),
          ads_(options.ads, cards) {
        settings_ = loadSettings(settingsFile_);
        sound_.setMuted(!settings_.sound);
        openAudioAfterFirstFrame_ = !options.mute;
        if (options.captureSeconds) {
            captureFrame_ = static_cast<std::uint64_t>(std::llround(*options.captureSeconds / engine::kFrameSeconds));
            captureFile_ = options.captureFile;
        }
        engine::Services services;
        services.audio = options.mute ? nullptr : &sound_;
        services.store = store_.get();
        services.urls = &urls_;
        services.ads = &ads_;
        services.text = &text_;
        services.exit = [this](int status) { exitStatus_ = status; };
        services.sceneFilesArrived = sceneFilesArrived;
        services.showLoading = showLoadingScreen;
        if (!options.recordFile.empty()) {
            recording_ = std::make_unique<session::SessionRecording>(options.recordFile);
            recording_->wrap(services);
        }
        // The gate stands in front of everything else that handles links.
        gatedUrls_ = game_.guardLinks(*services.urls);
        gatedUrls_->setEnabled(settings_.parentalGate && !options.noParentalGate);
        services.urls = gatedUrls_.get();
        runtime_ = std::make_unique<engine::Runtime>(services, assetDir, game_.design);
        warmUp_ = std::make_unique<IdleWarmUp>(assetDir, fonts_, *runtime_);
        video_ = std::make_unique<RewardVideo>(
            runtime_->stage(), game_.isRewardScene,
            [this](const engine::Value& report) {
                if (report.isMap())
                    if (auto r = report.asMap().find("test_response"); r != report.asMap().end())
                        record("reward " + r->second.asString());
                return game_.reportReward(report);
            },
            cards);
    }
    ~DesktopGame() {
        listenToPage({});
        // Everything holding nodes or textures goes while the runtime still lives.
        endRecording();
        scenes_.reset();
        video_.reset();
        warmUp_.reset();
        runtime_.reset();
    }

    // Starts the game with the game's random sequence seeded by `seed` and
    // has the first scene's pictures decoded, from the set that suits a
    // window of `expectedPixels`; false when it cannot run at all.
    bool start(unsigned seed, engine::Size expectedPixels);
    // Draws the game into `window` from now on (kept until the game's textures
    // are gone); its time starts now.
    void show(std::shared_ptr<Window> window);
    // One pass of the loop: events, the fixed steps that are due, a picture.
    FramePace frame();
    int exitStatus() const { return exitStatus_.value_or(0); }

private:
    void handle(const SDL_Event& e);
    void windowEvent(const SDL_WindowEvent& e);
    void updateBackground();
    void toggleFullscreen();
    // The one switch for all sound, remembered in the settings.
    void setSound(bool on);
    void showBackButton(bool shown);
    void touch(const Touch& t);
    void draw();
    bool captureDue() const { return captureFrame_ && runtime_->frameNumber() >= *captureFrame_; }
    // Draws the stage into the window's renderer, clear of what the platform keeps clear.
    void drawStage();
    // Draws the frame and saves what the window shows to the capture file.
    void capture();
    // A command for the recording, at the frame the game has reached.
    void record(const std::string& command);
    void endRecording();

    engine::GameLink game_;
    std::filesystem::path assetDir_;
    std::shared_ptr<Window> window_;
    std::filesystem::path settingsFile_;
    DesktopSettings settings_;
    FontCache fonts_;
    TtfTextMeasurer text_;
    MixerAudio audio_;
    SoundSwitch sound_;  // the parent's switch in front of audio_
    std::unique_ptr<engine::KeyValueStore> store_;
    bool openAudioAfterFirstFrame_ = false;
    DesktopUrls urls_;
    HouseAds ads_;
    std::unique_ptr<session::SessionRecording> recording_;
    std::unique_ptr<engine::GuardedUrlOpener> gatedUrls_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<IdleWarmUp> warmUp_;  // its work in frames outside scene changes
    std::unique_ptr<RewardVideo> video_;
    std::unique_ptr<PictureDecoder> firstPictures_;  // from start() until show()
    std::unique_ptr<SceneRenderer> scenes_;

    std::optional<int> exitStatus_;
    bool started_ = false;
    bool quit_ = false;
    // --capture: the frame whose picture is saved, and where.
    std::optional<std::uint64_t> captureFrame_;
    std::string captureFile_;
    WindowPresence presence_;
    bool background_ = false;
    PointerInput pointer_;
    FrameClock clock_;
};

// What a card takes is not recorded: it never reaches the game.
void DesktopGame::touch(const Touch& t) {
    if (recording_ && !runtime_->stage().overlay())
        recording_->script().touch(runtime_->gameFrames(), touchPhaseWord(t.phase), t.at);
    switch (t.phase) {
    case TouchPhase::Down: runtime_->touchDown(t.at); break;
    case TouchPhase::Move: runtime_->touchMove(t.at); break;
    case TouchPhase::Up: runtime_->touchUp(t.at); break;
    }
}

void DesktopGame::record(const std::string& command) {
    if (recording_) recording_->script().input(runtime_->gameFrames(), command);
}

void DesktopGame::endRecording() {
    if (!recording_ || !started_) return;
    recording_->end(*runtime_, *store_, exitStatus_);
    if (!recording_->complete()) exitStatus_ = 1;
}

void DesktopGame::toggleFullscreen() {
    settings_.fullscreen = !window_->fullscreen();
    window_->setFullscreen(settings_.fullscreen);
    if (!saveSettings(settingsFile_, settings_))
        std::fprintf(stderr, "warning: cannot remember the full-screen choice in %s\n", settingsFile_.string().c_str());
}

void DesktopGame::setSound(bool on) {
    settings_.sound = on;
    sound_.setMuted(!on);
    tellPageSound(on);
    if (!saveSettings(settingsFile_, settings_))
        std::fprintf(stderr, "warning: cannot remember the sound choice in %s\n", settingsFile_.string().c_str());
}

void DesktopGame::showBackButton(bool shown) {
    runtime_->stage().setChrome(shown ? engine::makeBackButton(game_.backButton) : nullptr);
}

void DesktopGame::updateBackground() {
    const bool away = presence_.away();
    if (away == background_) return;
    background_ = away;
    audio_.setPaused(away);
    engine::Application* app = engine::Application::instance();
    if (away) {
        record("background");
        if (app) app->enteredBackground();
    } else {
        record("foreground");
        if (app) app->enteredForeground();
        clock_.restart();  // time spent away is not game time
    }
}

void DesktopGame::windowEvent(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    presence_.update(e);
    updateBackground();
}

void DesktopGame::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: windowEvent(e.window); break;
    case SDL_KEYDOWN:
        if (!e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
            toggleFullscreen();
        if (!e.key.repeat && e.key.keysym.sym == SDLK_m) setSound(!settings_.sound);
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK) {
            if (!runtime_->stage().overlay()) record("back");
            runtime_->keyReleased(engine::Key::Back);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (auto t = pointer_.touch(e, scenes_->fit(), window_->size())) touch(*t);
        break;
    case SDL_RENDER_TARGETS_RESET: scenes_->targetsLost(); break;
    case SDL_RENDER_DEVICE_RESET: scenes_->deviceLost(); break;
    case SDL_AUDIODEVICEREMOVED:
        if (!e.adevice.iscapture) audio_.deviceLost();
        break;
    default: break;
    }
}

void DesktopGame::drawStage() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
    scenes_->setKeepClear(keepClearInsets(w, h));
    scenes_->drawStage(runtime_->stage());
    runtime_->setScreenFit(scenes_->fit());
}

void DesktopGame::draw() {
    drawStage();
    SDL_RenderPresent(window_->renderer());
    scenes_->finishFrame();
    // Opening the audio device takes tens of milliseconds; the first picture
    // comes first (the splash makes no sound, and looping music asked for
    // earlier starts as soon as the device is open).
    if (openAudioAfterFirstFrame_) {
        openAudioAfterFirstFrame_ = false;
        audio_.open();
    }
}

bool DesktopGame::start(unsigned seed, engine::Size expectedPixels) {
    if (!store_) return false;  // the save path cannot be used; openStore said why
    if (captureFrame_) {
        if (std::string why = store::refusalToWrite(saveFileOps(), captureFile_); !why.empty()) {
            std::fprintf(stderr, "whiskerbay: cannot capture to '%s': %s; nothing was changed\n", captureFile_.c_str(),
                         why.c_str());
            return false;
        }
    }
    if (recording_) {
        if (!recording_->problem().empty()) {
            std::fprintf(stderr, "whiskerbay: cannot record to '%s': %s; nothing was changed\n",
                         recording_->path().c_str(), recording_->problem().c_str());
            return false;
        }
        recording_->script().begin(seed, gatedUrls_->isEnabled(), ads_.enabled(), *store_);
    }
    listenToPage({[this](bool on) { setSound(on); }, [this](bool shown) { showBackButton(shown); }});
    tellPageSound(settings_.sound);
    engine::seedGameRandom(seed);
    started_ = true;
    game_.start(nullptr);
    engine::Application::instance()->launched();
    // Pictures come in their files' formats until the renderer names its own.
    firstPictures_ = std::make_unique<PictureDecoder>(std::vector<Uint32>{});
    if (const engine::Scene* first = runtime_->stage().running())
        requestPictures(*first, *firstPictures_, assetDir_, expectedPixels);
    return true;
}

void DesktopGame::show(std::shared_ptr<Window> window) {
    window_ = std::move(window);
    scenes_ = std::make_unique<SceneRenderer>(window_->renderer(), fonts_, assetDir_, std::move(firstPictures_));
    creditSplashShown(*runtime_, splashShownSeconds());
    clock_.restart();
}

void DesktopGame::capture() {
    drawStage();
    std::string error;
    const bool saved = window_->saveShown(captureFile_, error);
    if (!saved)
        std::fprintf(stderr, "whiskerbay: cannot capture the window to '%s': %s\n", captureFile_.c_str(),
                     error.c_str());
    exitStatus_ = saved ? 0 : 1;
    SDL_RenderPresent(window_->renderer());
}

FramePace DesktopGame::frame() {
    engine::Stage& stage = runtime_->stage();
    SDL_Event e;
    if (background_) {
        // Nothing moves in the background; a picture only when asked to redraw.
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) {
            endRecording();
            return {.finished = true};
        }
        if (background_) {
            if (!presence_.minimized()) draw();
            return {.idle = true};
        }
    }
    while (SDL_PollEvent(&e)) handle(e);
    audio_.reopenIfLost(SDL_GetTicks64());
    audio_.followVoices();
    audio_.startMusicThatArrived();
    clock_.advance();
    while (!stage.ended() && !quit_ && !captureDue() && clock_.takeStep()) runtime_->frame();
    if (stage.ended() || quit_) {
        endRecording();
        return {.finished = true};
    }
    if (background_) return {.idle = true};
    if (captureDue()) {
        capture();
        endRecording();
        return {.finished = true};
    }
    draw();
    if (!stage.inTransition()) warmUp_->step();
    return {.secondsToNextTick = window_->vsync() ? 0 : clock_.secondsToNextStep()};
}

}  // namespace

int runDesktopGame(const DesktopOptions& options, const engine::GameLink& game, const CardArt& cards) {
#ifdef __GLIBC__
    // Decoded pictures are large and short-lived. After the first is freed,
    // glibc would raise its threshold for giving big blocks their own mapping
    // and keep the next ones in the heap, whose pages stay resident once freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries.ok()) {
        noDisplay(libraries.error().c_str());
        return 1;
    }
    // Without a display SDL falls back to drivers that draw nowhere; only a
    // player who asks for one by name (SDL_VIDEODRIVER) gets it.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        noDisplay("no X11 or Wayland display was found");
        return 1;
    }
    // Empty when there is no user data folder to keep the save in.
    std::filesystem::path storeFile =
        options.storeFile.empty() ? defaultStoreFile() : std::filesystem::path(options.storeFile);
    bool fullscreen = options.fullscreen || loadSettings(settingsFileBeside(storeFile)).fullscreen;
    auto desktop = std::make_shared<DesktopGame>(options, game, cards, findAssetDir(), storeFile);
    // The window's pixels as it will open (a full screen's are the display's),
    // so the first scene's pictures are decoded from the set that suits them.
    engine::Size expected{static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
    SDL_DisplayMode display;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0)
        expected = {static_cast<float>(display.w), static_cast<float>(display.h)};
    // A seed of its own for every session unless asked for one; a recording keeps it.
    if (!desktop->start(options.seed ? *options.seed : std::random_device{}(), expected)) return 2;
    auto window = std::make_shared<Window>(options.windowWidth, options.windowHeight, fullscreen);
    if (!window->ok()) {
        noDisplay(SDL_GetError());
        return 1;
    }
    desktop->show(std::move(window));
    // The game and its window live as long as its frames do (in the browser,
    // beyond this call).
    driveFrames([desktop]() { return desktop->frame(); });
    return desktop->exitStatus();
}

}  // namespace sdl
