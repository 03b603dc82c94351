// The last stage of the game's mix: a peak limiter on the mixed output, so the
// loudest moment of a session (a catch's sounds over the music, a voice, the
// lose) stays under a ceiling instead of clipping. Its gain drops at once to
// hold a frame under the ceiling and comes back smoothly.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sdl {

class OutputLimiter {
public:
    // `ceiling` is a linear level of full scale; `releaseSeconds` how long the
    // gain takes to come most of the way back after a peak.
    OutputLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Limits interleaved 16-bit frames of `channels` samples in place.
    void process(std::int16_t* samples, std::size_t sampleCount, int channels);
    // The same on interleaved float frames (full scale 1.0).
    void process(float* samples, std::size_t sampleCount, int channels);

    float gain() const { return gain_; }

private:
    // The gain for a frame whose loudest sample is `peak` of full scale.
    float gainFor(float peak);

    float ceiling_;
    float release_;  // the part of the way back to 1 the gain goes each frame
    float gain_ = 1.0f;
};

}  // namespace sdl
