// The parent's switch for all sound: off, nothing of the game is heard (music,
// effects, voices), whatever the game plays meanwhile, the title's own music
// button included; on again, the music the game has playing comes back.
#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"
#include "platform/sdl/desktop/sound_switch.h"
#include "platform/session/recording_services.h"
#include "shell/game_link.h"

namespace {

struct Heard {
    session::RecordingAudio speakers;
    sdl::SoundSwitch sound{speakers};
};

TEST(SoundSwitch, OffLetsNothingThroughAndOnBringsTheMusicBack) {
    Heard h;
    h.sound.playMusic("m_bg.mp3", true);
    h.sound.playEffect("m_click.mp3");
    EXPECT_EQ(h.speakers.music, "m_bg.mp3");
    EXPECT_EQ(h.speakers.sounds, std::vector<std::string>{"m_click.mp3"});
    h.speakers.sounds.clear();

    h.sound.setMuted(true);
    EXPECT_TRUE(h.sound.muted());
    EXPECT_FALSE(h.speakers.music) << "the music stops at once";
    EXPECT_EQ(h.speakers.sounds, std::vector<std::string>{"<stop all>"}) << "and every effect with it";
    h.speakers.sounds.clear();
    h.sound.playEffect("m_coin.mp3");
    h.sound.playMusic("m_bg.mp3", true);
    h.sound.stopAllEffects();
    EXPECT_TRUE(h.speakers.sounds.empty());
    EXPECT_FALSE(h.speakers.music);

    h.sound.setMuted(false);
    EXPECT_EQ(h.speakers.music, "m_bg.mp3") << "the music the game wants is back";
    h.sound.playEffect("m_coin.mp3");
    EXPECT_EQ(h.speakers.sounds, std::vector<std::string>{"m_coin.mp3"});
}

TEST(SoundSwitch, MusicTheGameStoppedWhileOffStaysStopped) {
    Heard h;
    h.sound.playMusic("m_bg.mp3", true);
    h.sound.setMuted(true);
    h.sound.stopMusic();  // the title's music button, pressed while the sound is off
    h.sound.setMuted(false);
    EXPECT_FALSE(h.speakers.music);
}

// The whole game played through the switch: the title's music, its buttons,
// the boat scene and a level with its catches and sea sound.
TEST(SoundSwitch, OffTheWholeGameIsSilentAndTheTitlesMusicButtonStillWorks) {
    Heard h;
    headless::HeadlessGame game(whiskerbayGame());
    game.audio().forward = &h.sound;
    game.wait(3);
    ASSERT_EQ(game.sceneClass(), "Home");
    ASSERT_EQ(h.speakers.music, "m_bg.mp3");
    h.sound.setMuted(true);
    h.speakers.sounds.clear();

    game.tap(988, 540);  // the title's music button: off...
    game.wait(0.5);
    EXPECT_FALSE(game.audio().music);
    game.tap(988, 540);  // ...and on again, as far as the game knows
    game.wait(0.5);
    EXPECT_EQ(game.audio().music, "m_bg.mp3");
    ASSERT_TRUE(game.open("Play2"));
    game.wait(20);
    for (int i = 0; i < 6; ++i) {
        game.tap(548, 200);
        game.wait(4);
    }
    EXPECT_GT(game.audio().sounds.size(), 20u) << "the game played its sounds";
    EXPECT_TRUE(h.speakers.sounds.empty()) << "none was heard";
    EXPECT_FALSE(h.speakers.music);

    h.sound.setMuted(false);
    EXPECT_EQ(h.speakers.music, "m_bg.mp3");
    game.wait(1.1);
    EXPECT_FALSE(h.speakers.sounds.empty()) << "the sea is heard again";
}

}  // namespace
