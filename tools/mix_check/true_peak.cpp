// Four-times oversampling through a windowed-sinc interpolator: between two
// samples the three points at a quarter, a half and three quarters are rebuilt
// from the 32 samples around them.
#include "true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mix_check {
namespace {

constexpr int kPhases = 4;
constexpr int kTaps = 32;                        // samples each rebuilt point is made from
constexpr int kCentreTap = kTaps / 2 - 1;        // the tap just before the rebuilt point
constexpr int kWindowHalfWidth = kTaps / 2 + 1;  // in samples

using Kernel = std::array<std::array<double, kTaps>, kPhases>;

// The interpolator's weights: a sinc under a Hann window, per phase.
Kernel makeKernel() {
    Kernel k{};
    for (int p = 0; p < kPhases; ++p)
        for (int t = 0; t < kTaps; ++t) {
            const double x = t - kCentreTap - static_cast<double>(p) / kPhases;  // distance in samples
            const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kWindowHalfWidth);
            k[p][t] = sinc * window;
        }
    return k;
}

}  // namespace

double decibels(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

Peaks measure(const std::vector<std::int16_t>& samples, int channels, int rate) {
    static const Kernel kernel = makeKernel();
    Peaks peaks;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    peaks.seconds = static_cast<double>(frames) / rate;
    for (std::int16_t s : samples) {
        if (s >= 32767 || s <= -32767) ++peaks.clippedSamples;
        peaks.samplePeak = std::max(peaks.samplePeak, std::abs(static_cast<double>(s)) / 32768.0);
    }
    peaks.truePeak = peaks.samplePeak;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](std::size_t frame) { return samples[frame * channels + c] / 32768.0; };
        for (std::size_t f = kTaps / 2; f + kTaps / 2 < frames; ++f)
            for (int p = 1; p < kPhases; ++p) {
                double v = 0;
                for (int t = 0; t < kTaps; ++t) v += kernel[p][t] * at(f - (kTaps / 2 - 1) + t);
                peaks.truePeak = std::max(peaks.truePeak, std::abs(v));
            }
    }
    return peaks;
}

}  // namespace mix_check
