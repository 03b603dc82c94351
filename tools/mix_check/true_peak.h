// What the mix check measures in a recorded output: clipped samples, the
// sample peak and the true peak (the peak between samples too, found on the
// signal oversampled four times, as loudness meters do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mix_check {

struct Peaks {
    std::size_t clippedSamples = 0;  // samples at full scale
    double samplePeak = 0;           // of full scale
    double truePeak = 0;             // of full scale
    double seconds = 0;
};

// Measures interleaved 16-bit frames of `channels` samples at `rate` Hz.
Peaks measure(const std::vector<std::int16_t>& samples, int channels, int rate);

double decibels(double level);

}  // namespace mix_check
