// Music and effects through SDL2_mixer.
#include "platform/sdl/desktop/mixer_audio.h"

#include <cstdio>

#include <SDL.h>

namespace sdl {
namespace {
constexpr int kEffectChannels = 16;
}

MixerAudio::MixerAudio(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

MixerAudio::~MixerAudio() {
    // Chunks and music have to be freed while the mixer is still open, so this comes before the
    // audio subsystem is shut down.
    close();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open() {
    if (open_) return true;
    bool ok = (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) &&
              Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (!ok) {
        if (!warned_) std::fprintf(stderr, "warning: no audio device (%s); playing without sound\n", Mix_GetError());
        warned_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kEffectChannels);
    // Set before the calls below, since playMusic() and setPaused() leave the mixer alone while
    // this is false.
    open_ = true;
    lost_ = false;
    if (loopingMusic_) playMusic(*loopingMusic_, true);
    // A pause requested while no device was open was only remembered; it is applied here, after
    // the music has started, so that the music is held too.
    if (paused_) setPaused(true);
    return true;
}

void MixerAudio::setPaused(bool paused) {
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

void MixerAudio::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    // This drops remembered load failures as well, so those files are tried again after a reopen.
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
    // Zero stands for no attempt yet, which lets the next reopenIfLost() try at once.
    lastTryMs_ = 0;
}

void MixerAudio::reopenIfLost(std::uint64_t nowMs) {
    // After a failed try at 5000 ms, calls up to 6999 return here and one at 7000 tries again.
    if (!lost_ || (lastTryMs_ != 0 && nowMs < lastTryMs_ + 2000)) return;
    lastTryMs_ = nowMs == 0 ? 1 : nowMs;
    open();
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    loopingMusic_.reset();
    if (loop) loopingMusic_ = file;
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS((assetDir_ / file).string().c_str());
    if (!music_) {
        std::fprintf(stderr, "warning: music '%s' cannot be loaded: %s\n", file.c_str(), Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void MixerAudio::stopMusic() {
    loopingMusic_.reset();
    if (open_) Mix_HaltMusic();
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    // A failed load is kept as a null entry, so a missing file is read and warned about once per
    // opening of the device, not on every play.
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((assetDir_ / file).string().c_str());
    if (!c) std::fprintf(stderr, "warning: sound '%s' cannot be loaded: %s\n", file.c_str(), Mix_GetError());
    return chunks_[file] = c;
}

void MixerAudio::playEffect(const std::string& file) {
    if (!open_) return;
    // Channel -1 asks for any free one; with all 16 busy the effect is dropped.
    if (Mix_Chunk* c = chunk(file)) Mix_PlayChannel(-1, c, 0);
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace sdl
