// Music and effects through SDL2_mixer.
#include "platform/sdl/desktop/mixer_audio.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "platform/sdl/desktop/mix_levels.h"

namespace sdl {
namespace {
// At most this many effects sound at once. When all the channels are busy Mix_PlayChannel gives
// -1, and playEffect() drops the new sound.
constexpr int kEffectChannels = 16;
}

MixerAudio::MixerAudio(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

MixerAudio::~MixerAudio() {
    // The chunks, the music and the mixer's device go before the audio subsystem they run on.
    close();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open() {
    if (open_) return true;
    // After a loss the subsystem is still initialised, so a reopen goes straight to Mix_OpenAudio.
    bool ok = (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) &&
              Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (!ok) {
        if (!warned_) std::fprintf(stderr, "warning: no audio device (%s); playing without sound\n", Mix_GetError());
        warned_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kEffectChannels);
    int rate = 0;
    // The device may settle on another rate or channel count than the ones asked for, so the
    // limiter is built from what was really opened. It must exist before limitOutput is hooked in,
    // as the audio thread uses it from then on.
    Mix_QuerySpec(&rate, &format_, &channels_);
    limiter_.emplace(mix::kLimiterCeiling, mix::kLimiterReleaseSeconds, rate);
    Mix_SetPostMix(&MixerAudio::limitOutput, this);
    musicVolume_ = mix::kMusic;
    Mix_VolumeMusic(musicVolume_);
    open_ = true;
    lost_ = false;
    if (loopingMusic_) playMusic(*loopingMusic_, true);
    if (paused_) setPaused(true);
    return true;
}

void MixerAudio::setPaused(bool paused) {
    // Noted even without a device: open() applies it once there is one.
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

// Runs on the audio thread with the finished mix. The limiter counts samples, not bytes: 8192
// bytes of 16-bit sound are 4096 samples. A format other than these two passes unchanged.
void MixerAudio::limitOutput(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<MixerAudio*>(self);
    if (audio.format_ == AUDIO_S16SYS)
        audio.limiter_->process(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2,
                                audio.channels_);
    else if (audio.format_ == AUDIO_F32SYS)
        audio.limiter_->process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / 4, audio.channels_);
}

void MixerAudio::followVoices() {
    if (!open_) return;
    std::erase_if(voiceChannels_, [](int channel) { return !Mix_Playing(channel); });
    // One step a frame, cut off at the target: a dip goes 52, 47, 42, 37, 32, 27, 22.
    const int target = voiceChannels_.empty() ? mix::kMusic : mix::kMusicUnderVoice;
    if (musicVolume_ == target) return;
    musicVolume_ = musicVolume_ < target ? std::min(target, musicVolume_ + mix::kMusicStepPerFrame)
                                         : std::max(target, musicVolume_ - mix::kMusicStepPerFrame);
    Mix_VolumeMusic(musicVolume_);
}

void MixerAudio::close() {
    if (!open_) return;
    // Unhooked first, so the audio thread is out of limitOutput before the rest is taken down.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    voiceChannels_.clear();
    Mix_HaltMusic();
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    chunks_.clear();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

void MixerAudio::deviceLost() {
    if (!open_) return;
    std::fprintf(stderr, "warning: the audio device went away; sound resumes when one is back\n");
    close();
    lost_ = true;
    warned_ = true;  // a failed reopen stays quiet
    // Zero stands for no try yet, so the next reopenIfLost() tries at once.
    lastTryMs_ = 0;
}

void MixerAudio::reopenIfLost(std::uint64_t nowMs) {
    // After a failed try at 5000 ms the next comes at 7000 at the earliest. A device that never
    // opened is not retried here, since only deviceLost() sets lost_.
    if (!lost_ || (lastTryMs_ != 0 && nowMs < lastTryMs_ + 2000)) return;
    // A try at time 0 is kept as 1, or it would read as no try yet.
    lastTryMs_ = nowMs == 0 ? 1 : nowMs;
    open();
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    loopingMusic_.reset();
    musicFileAwaited_ = false;
    if (loop) loopingMusic_ = file;
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    const std::filesystem::path path = assetDir_ / file;
    // A looping music whose file is still on its way starts when it arrives.
    if (loop && !std::filesystem::exists(path)) {
        musicFileAwaited_ = true;
        return;
    }
    // A music played once is not waited for: if its file is missing, it ends here with a warning
    // and music_ stays null.
    music_ = Mix_LoadMUS(path.string().c_str());
    if (!music_) {
        std::fprintf(stderr, "warning: music '%s' cannot be loaded: %s\n", file.c_str(), Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void MixerAudio::startMusicThatArrived() {
    if (!open_ || !musicFileAwaited_ || !std::filesystem::exists(assetDir_ / *loopingMusic_)) return;
    playMusic(*loopingMusic_, true);
}

void MixerAudio::stopMusic() {
    // Cleared together, because startMusicThatArrived() reads loopingMusic_ whenever the flag is
    // set.
    loopingMusic_.reset();
    musicFileAwaited_ = false;
    if (open_) Mix_HaltMusic();
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((assetDir_ / file).string().c_str());
    if (!c) std::fprintf(stderr, "warning: sound '%s' cannot be loaded: %s\n", file.c_str(), Mix_GetError());
    // A failed load is kept as null too, so a bad file is read and warned about once until close()
    // empties the map.
    return chunks_[file] = c;
}

void MixerAudio::playEffect(const std::string& file) {
    if (!open_) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    const mix::Sound sound = mix::soundOf(file);
    // Noted before a channel is asked for, so a popup or a press counts even when all the channels
    // are busy.
    if (sound == mix::Sound::PopupEntrance) popupShowing_ = true;
    if (sound == mix::Sound::Press) popupShowing_ = false;
    const int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0) return;
    // The channel may have carried a voice that ended since the last followVoices(); left in the
    // set, it would hold the music down for this sound's length.
    voiceChannels_.erase(channel);
    // A channel keeps its volume from one sound to the next, so each sound sets its own.
    switch (sound) {
    case mix::Sound::Voice:
        Mix_Volume(channel, mix::kVoice);
        voiceChannels_.insert(channel);
        break;
    case mix::Sound::Sea: Mix_Volume(channel, popupShowing_ ? mix::kSeaBehindPopup : mix::kSea); break;
    default: Mix_Volume(channel, mix::kEffect);
    }
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
    voiceChannels_.clear();
}

}  // namespace sdl
