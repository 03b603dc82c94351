// The desktop audio service on SDL2_mixer: one looping background music and
// one-shot effects on their own channels (several at once; "stop all" halts the
// effect channels and leaves the music playing). Without an audio device the
// game runs silently after one warning line; a device that goes away is
// reopened when possible and a looping music picks up again, as it does when
// its file arrives after it was asked for (a browser page fetches the music
// after the title's pictures). Each sound plays
// at its kind's level (mix_levels.h), the music dips under voices, and a
// limiter on the mixed output keeps every moment under full scale.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <SDL_mixer.h>

#include "engine/services.h"
#include "platform/sdl/desktop/output_limiter.h"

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
    // Once a frame: moves the music's level toward where the voices want it.
    void followVoices();
    // Once a frame: a looping music asked for before its file was there
    // starts as soon as the file is.
    void startMusicThatArrived();

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

private:
    void close();
    Mix_Chunk* chunk(const std::string& file);
    static void limitOutput(void* self, Uint8* stream, int bytes);

    std::filesystem::path assetDir_;
    bool open_ = false;
    bool lost_ = false;
    bool warned_ = false;
    bool paused_ = false;
    std::uint64_t lastTryMs_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    std::optional<std::string> loopingMusic_;  // restarted after a reopen
    bool musicFileAwaited_ = false;            // loopingMusic_'s file was not there yet
    std::set<int> voiceChannels_;              // channels a voice was started on
    int musicVolume_ = 0;
    bool popupShowing_ = false;  // from a popup's entrance sound to the next press
    std::optional<OutputLimiter> limiter_;
    Uint16 format_ = 0;
    int channels_ = 0;
};

}  // namespace sdl
