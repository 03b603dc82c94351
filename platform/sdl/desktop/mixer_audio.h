// The desktop audio service on SDL2_mixer: one looping background music and
// one-shot effects on their own channels (several at once; "stop all" halts the
// effect channels and leaves the music playing). Without an audio device the
// game runs silently after one warning line; a device that goes away is
// reopened when possible and a looping music picks up again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "engine/services.h"

namespace sdl {

class MixerAudio final : public engine::AudioService {
public:
    explicit MixerAudio(std::filesystem::path assetDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the default output device; false (warned once) when there is none.
    bool open();
    bool isOpen() const { return open_; }
    // The output device went away: sound stops until reopen() succeeds.
    void deviceLost();
    // Tries to open a device again after a loss, at most once every two
    // seconds; `nowMs` is SDL_GetTicks64().
    void reopenIfLost(std::uint64_t nowMs);

    // Away from the player (a minimised window, a hidden tab): every sound
    // holds where it is, and goes on from there on return.
    void setPaused(bool paused);

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

private:
    void close();
    Mix_Chunk* chunk(const std::string& file);

    std::filesystem::path assetDir_;
    bool open_ = false;
    bool lost_ = false;
    bool warned_ = false;
    bool paused_ = false;
    std::uint64_t lastTryMs_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    std::optional<std::string> loopingMusic_;  // restarted after a reopen
};

}  // namespace sdl
