// A session of the game played headless in simulated time, its sounds going to
// the desktop's real mixer in step with the game: the title with its spoken
// name over the music, a design chosen in the boat scene, level 1 fished to a
// win by casting where the fish will be, then level 1 again left to run out
// and lost.
#pragma once

#include "platform/sdl/desktop/mixer_audio.h"

namespace mix_check {

// Plays the session into `audio`, which must be open; returns the seconds of
// game time played.
double playSession(sdl::MixerAudio& audio);

}  // namespace mix_check
