// How loud each sound of the game plays in the mix. The sound files are made
// loud (peaks near full scale), so the mix gives each kind of sound its own
// level with headroom to spare: effects and voices well under full scale, the
// music lower still and lowered further while a voice speaks, the sea softer
// behind an end-of-level popup. Levels are SDL_mixer volumes (0 to 128).
#pragma once

#include <string>

namespace sdl::mix {

enum class Sound {
    Effect,         // any other one-shot effect
    Voice,          // a spoken word: the cheers and the game's name
    Sea,            // the lap of the sea, once a second in a level
    PopupEntrance,  // the sound of an end-of-level popup coming in
    Press,          // a button press, which also ends a popup
};

Sound soundOf(const std::string& file);

constexpr int kMusic = 52;
constexpr int kMusicUnderVoice = 22;
// How far the music's volume moves in one frame of 1/60 s when it dips under
// a voice or comes back: the whole dip in about a tenth of a second.
constexpr int kMusicStepPerFrame = 5;

constexpr int kEffect = 60;
constexpr int kVoice = 80;
constexpr int kSea = 60;
constexpr int kSeaBehindPopup = 24;

// The output limiter's ceiling (about -2 dBFS, leaving room for the peaks that
// fall between samples) and how fast its gain comes back.
constexpr float kLimiterCeiling = 0.79f;
constexpr float kLimiterReleaseSeconds = 0.15f;

}  // namespace sdl::mix
