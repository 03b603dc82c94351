// The output limiter's gain follows the frames' peaks.
#include "platform/sdl/desktop/output_limiter.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {
constexpr float kUnity = 0.999f;
}

OutputLimiter::OutputLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

// Recovers first and clamps last, so the gain returned holds this very frame under the ceiling: a
// peak of 1.0 with a ceiling of 0.79 gives 0.79.
float OutputLimiter::gainFor(float peak) {
    gain_ += (1.0f - gain_) * release_;
    if (gain_ > kUnity) gain_ = 1.0f;  // the last hundredth of a decibel, which the steps would never close
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    return gain_;
}

void OutputLimiter::process(std::int16_t* samples, std::size_t sampleCount, int channels) {
    const auto step = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t i = 0; i + step <= sampleCount; i += step) {
        int loudest = 0;
        // Widened to int first, since 32768, the size of the lowest sample, does not fit 16 bits.
        for (std::size_t c = 0; c < step; ++c) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i + c])));
        const float g = gainFor(static_cast<float>(loudest) / 32768.0f);
        if (g >= 1.0f) continue;
        for (std::size_t c = 0; c < step; ++c)
            samples[i + c] = static_cast<std::int16_t>(std::lround(static_cast<float>(samples[i + c]) * g));
    }
}

// Float peaks may pass 1.0: 1.6 gives a gain of about 0.49.
void OutputLimiter::process(float* samples, std::size_t sampleCount, int channels) {
    const auto step = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t i = 0; i + step <= sampleCount; i += step) {
        float loudest = 0;
        for (std::size_t c = 0; c < step; ++c) loudest = std::max(loudest, std::fabs(samples[i + c]));
        const float g = gainFor(loudest);
        if (g >= 1.0f) continue;
        for (std::size_t c = 0; c < step; ++c) samples[i + c] *= g;
    }
}

}  // namespace sdl
