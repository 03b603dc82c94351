// whiskerbay-mixcheck OUT.raw
//
// Plays a session of the game (the title, a design chosen, level 1 won, level 1
// lost) through the desktop's own mixer with SDL's disk audio driver writing
// the mixed output to OUT.raw, then measures that output. Exit status 0 when
// no sample is clipped and the true peak is at or below -1 dBFS.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL_mixer.h>

#include "platform/headless/headless_game.h"
#include "platform/sdl/desktop/mixer_audio.h"
#include "session.h"
#include "true_peak.h"

namespace {

constexpr double kCeilingDb = -1.0;

std::vector<std::int16_t> readSamples(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: whiskerbay-mixcheck OUT.raw\n");
        return 2;
    }
    // The disk driver writes what the mixer sends the device; a short pause
    // after each buffer gives the game its turn to play up to the next.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", argv[1], 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    int rate = 0, channels = 0;
    double played = 0;
    try {
        sdl::MixerAudio audio(headless::defaultAssetDir());
        if (!audio.open()) return 1;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (format != AUDIO_S16SYS) {
            std::fprintf(stderr, "the mixer opened with another sample format than 16 bits\n");
            return 1;
        }
        played = mix_check::playSession(audio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the session stopped: %s\n", e.what());
        return 1;
    }
    const mix_check::Peaks peaks = mix_check::measure(readSamples(argv[1]), channels, rate);
    std::printf(
        "%.1f s played, %.1f s of output at %d Hz; clipped samples %zu; sample peak %.2f dBFS; "
        "true peak %.2f dBTP\n",
        played, peaks.seconds, rate, peaks.clippedSamples, mix_check::decibels(peaks.samplePeak),
        mix_check::decibels(peaks.truePeak));
    const bool ok =
        peaks.clippedSamples == 0 && mix_check::decibels(peaks.truePeak) <= kCeilingDb && peaks.seconds >= played - 1;
    if (!ok) std::printf("FAIL: the mix must never clip and peak at or below %.1f dBTP\n", kCeilingDb);
    return ok ? 0 : 1;
}
