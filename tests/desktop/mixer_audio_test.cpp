// The desktop mixer's levels on SDL's dummy audio device: each kind of sound
// starts at its own level, the music dips under a voice and comes back after
// it, the sea is softer behind an end-of-level popup; a looping music asked
// for before its file arrived starts when it does; and the output limiter
// holds loud frames under its ceiling and lets quiet ones through untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/headless/headless_game.h"
#include "platform/sdl/desktop/mix_levels.h"
#include "platform/sdl/desktop/mixer_audio.h"
#include "platform/sdl/desktop/output_limiter.h"

namespace {

class MixerLevels : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audio_.open()) GTEST_SKIP() << "no dummy audio device";
    }

    // The volume of the one channel playing, after stopping the others.
    std::optional<int> volumeOf(const std::string& file) {
        audio_.stopAllEffects();
        audio_.playEffect(file);
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) return Mix_Volume(channel, -1);
        return std::nullopt;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) audio_.followVoices();
    }

    sdl::MixerAudio audio_{headless::defaultAssetDir()};
};

TEST_F(MixerLevels, EachKindOfSoundStartsAtItsLevel) {
    struct Case {
        const char* before;  // played first, or ""
        const char* file;
        int volume;
    };
    const Case cases[] = {
        {"", "m_click.mp3", sdl::mix::kEffect},
        {"", "m_failure.mp3", sdl::mix::kEffect},
        {"", "m_random_2.mp3", sdl::mix::kVoice},
        {"", "h_name.mp3", sdl::mix::kVoice},
        {"", "m_water.mp3", sdl::mix::kSea},
        {"m_scene_done.mp3", "m_water.mp3", sdl::mix::kSeaBehindPopup},
        {"m_click.mp3", "m_water.mp3", sdl::mix::kSea},  // a press ends the popup
    };
    for (const Case& c : cases) {
        if (*c.before) audio_.playEffect(c.before);
        EXPECT_EQ(volumeOf(c.file), c.volume) << c.file << " after '" << c.before << "'";
    }
}

TEST_F(MixerLevels, MusicDipsUnderAVoiceAndComesBackAfterIt) {
    audio_.playMusic("m_bg.mp3", true);
    EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mix::kMusic);
    audio_.playEffect("m_coin.mp3");
    frames(30);
    EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mix::kMusic) << "an effect that is no voice leaves the music alone";

    audio_.playEffect("m_random_6.mp3");
    frames(1);
    EXPECT_GT(Mix_VolumeMusic(-1), sdl::mix::kMusicUnderVoice) << "the dip is gradual";
    EXPECT_LT(Mix_VolumeMusic(-1), sdl::mix::kMusic);
    frames(10);
    EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mix::kMusicUnderVoice);

    audio_.stopAllEffects();
    frames(10);
    EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mix::kMusic);
}

// The browser page puts the music into the asset folder a while after the
// title asked for it: the music starts once the file is there, unless it was
// stopped (the player's mute) in the meantime.
TEST(MixerMusic, ALoopingMusicAskedForBeforeItsFileArrivedStartsWhenItDoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* name;
        bool stoppedBeforeArrival;
        bool playing;
    };
    const Case cases[] = {{"asked, then arrived", false, true}, {"asked, stopped, then arrived", true, false}};
    for (const Case& c : cases) {
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "music_arrives";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        sdl::MixerAudio audio(folder);
        if (!audio.open()) GTEST_SKIP() << "no dummy audio device";

        audio.playMusic("m_bg.mp3", true);
        audio.startMusicThatArrived();
        EXPECT_FALSE(Mix_PlayingMusic()) << c.name;
        if (c.stoppedBeforeArrival) audio.stopMusic();
        std::filesystem::copy_file(headless::defaultAssetDir() / "m_bg.mp3", folder / "m_bg.mp3");
        audio.startMusicThatArrived();
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.playing) << c.name;
    }
}

std::vector<std::int16_t> steady(std::int16_t level, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.insert(samples.end(), {level, static_cast<std::int16_t>(-level)});
    return samples;
}

int loudest(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(OutputLimiter, HoldsLoudFramesUnderItsCeilingAndPassesQuietOnes) {
    constexpr float kCeiling = 0.5f;
    sdl::OutputLimiter limiter(kCeiling, 0.1f, 44100);
    std::vector<std::int16_t> quiet = steady(10000, 100);
    limiter.process(quiet.data(), quiet.size(), 2);
    EXPECT_EQ(quiet, steady(10000, 100));

    std::vector<std::int16_t> loud = steady(32767, 100);
    limiter.process(loud.data(), loud.size(), 2);
    EXPECT_LE(loudest(loud), 16384);
    EXPECT_GE(loudest(loud), 16300);

    // Right after, quiet frames are still turned down; a second later, no more.
    std::vector<std::int16_t> after = steady(10000, 100);
    limiter.process(after.data(), after.size(), 2);
    EXPECT_LT(loudest(after), 6000);
    std::vector<std::int16_t> later = steady(10000, 44100);
    limiter.process(later.data(), later.size(), 2);
    EXPECT_EQ(later.back(), -10000);
}

TEST(OutputLimiter, FloatFramesAreHeldTheSameWay) {
    sdl::OutputLimiter limiter(0.79f, 0.15f, 44100);
    std::vector<float> samples = {1.6f, -1.2f, 0.4f, 0.2f};
    limiter.process(samples.data(), samples.size(), 2);
    EXPECT_NEAR(samples[0], 0.79f, 1e-6);
    EXPECT_NEAR(samples[1], -0.5925f, 1e-4);
    EXPECT_LT(samples[2], 0.4f);
}

}  // namespace
