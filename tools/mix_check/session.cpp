// The session's player. The mixer's device runs on its own thread; the game
// holds the device's lock while it plays and lets the device mix its next
// buffer only once the game has played past that buffer's end, so every sound
// lands in the output at most one buffer after its frame, however fast either
// side runs.
#include "session.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/node.h"
#include "engine/progress_bar.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace mix_check {
namespace {

constexpr int kFramesPerSecond = 60;

// The open audio device (SDL_mixer keeps its id to itself).
SDL_AudioDeviceID openDevice() {
    for (SDL_AudioDeviceID id = 1; id < 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    throw std::runtime_error("no open audio device");
}

class LockStep {
public:
    LockStep() : device_(openDevice()) {
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        Mix_RegisterEffect(MIX_CHANNEL_POST, &LockStep::count, nullptr, this);
        SDL_LockAudioDevice(device_);
    }
    ~LockStep() {
        SDL_UnlockAudioDevice(device_);
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &LockStep::count);
    }
    LockStep(const LockStep&) = delete;
    LockStep& operator=(const LockStep&) = delete;

    // After a game frame: lets the device mix each buffer that ends by the
    // game's time (until the first buffer shows its size, one at a time).
    void afterFrame(long long frameNumber) {
        const long long gameBytes = frameNumber * rate_ / kFramesPerSecond * frameBytes_;
        while (mixedBytes_.load() + std::max(bufferBytes_.load(), 1) <= gameBytes) letOneBufferThrough();
    }

private:
    void letOneBufferThrough() {
        const long long mixed = mixedBytes_.load();
        SDL_UnlockAudioDevice(device_);
        while (mixedBytes_.load() == mixed) SDL_Delay(0);
        SDL_LockAudioDevice(device_);
    }

    static void count(int, void*, int bytes, void* self) {
        auto& step = *static_cast<LockStep*>(self);
        step.bufferBytes_ = bytes;
        step.mixedBytes_ += bytes;
    }

    SDL_AudioDeviceID device_;
    int rate_ = 0;
    int frameBytes_ = 0;
    std::atomic<long long> mixedBytes_{0};
    std::atomic<int> bufferBytes_{0};
};

// The game, its sounds forwarded to the mixer, played frame by frame in step with it.
class Player {
public:
    explicit Player(sdl::MixerAudio& audio) : audio_(audio), game_(whiskerbayGame()) {
        game_.audio().forward = &audio_;
    }

    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            game_.frames(1);
            audio_.followVoices();
            step_.afterFrame(++frames_);
        }
    }
    void press(const std::string& name) {
        const engine::Node* n = need(name);
        game_.tap(n->position().x, n->position().y);
    }
    void tap(engine::Vec2 at) { game_.tap(at.x, at.y); }
    void open(const std::string& sceneClass) {
        if (!game_.open(sceneClass)) throw std::runtime_error("no scene " + sceneClass);
    }
    const engine::Node* need(const std::string& name) const {
        const engine::Node* n = game_.node(name);
        if (!n) throw std::runtime_error("no node " + name + " in " + game_.sceneClass());
        return n;
    }
    double seconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }

private:
    sdl::MixerAudio& audio_;
    headless::HeadlessGame game_;
    LockStep step_;
    long long frames_ = 0;
};

// Where a cast now meets a fish: each fish's pace over 0.1 s carried on to when
// the hook arrives, aimed low on its body so the hook crosses all of it.
std::optional<engine::Vec2> aim(Player& player) {
    constexpr double kHookArrives = 1.43;
    constexpr float kLeft = 100, kRight = 996, kBottom = 72, kTop = 408;
    engine::Vec2 before[10];
    for (int i = 0; i < 10; ++i) before[i] = player.need("fish[" + std::to_string(i) + "]")->position();
    player.wait(0.1);
    std::optional<engine::Vec2> best;
    for (int i = 0; i < 10; ++i) {
        const engine::Node* fish = player.need("fish[" + std::to_string(i) + "]");
        const engine::Size size = fish->contentSize();
        if (size.width <= 15 || size.height <= 0) continue;
        const engine::Vec2 pace = (fish->position() - before[i]) * 10.0f;
        engine::Vec2 at = fish->position() + pace * static_cast<float>(kHookArrives);
        at.x -= 7;
        at.y += -size.height / 2 - 10 + std::min(20.0f, size.height / 4);
        const bool inWater = at.x > kLeft && at.x < kRight && at.y > kBottom && at.y < kTop;
        if (inWater && (!best || at.y > best->y)) best = at;
    }
    return best;
}

bool shows(Player& player, const std::string& popup) { return player.need(popup)->visible(); }

void fishToWin(Player& player) {
    const double giveUp = player.seconds() + 55;
    while (!shows(player, "winPopup") && !shows(player, "failPopup") && player.seconds() < giveUp) {
        const std::optional<engine::Vec2> target = aim(player);
        if (!target) {
            player.wait(0.2);
            continue;
        }
        player.tap(*target);
        player.wait(4.0);  // the line is free again after a miss or a catch
    }
}

}  // namespace

double playSession(sdl::MixerAudio& audio) {
    Player player(audio);
    player.wait(6.0);  // the splash, then the title saying its name over the music
    player.open("Play1");
    player.wait(1.2);
    player.press("listButton");
    player.wait(0.9);
    player.press("designButtons[1]");  // a design chosen: the sparkle and a cheer
    player.wait(3.0);
    player.open("Play2");
    player.wait(1.0);
    fishToWin(player);
    if (!shows(player, "winPopup")) throw std::runtime_error("level 1 was not won");
    player.wait(4.0);  // the popup comes in; the sea goes on behind it
    player.open("Play2");
    player.wait(52.0);  // no casts: the clock runs out
    if (!shows(player, "failPopup")) throw std::runtime_error("level 1 was not lost");
    player.wait(4.0);
    return player.seconds();
}

}  // namespace mix_check
