// The one switch for all of the game's sound (music, effects, voices), for a
// parent: it stands in front of the real audio service, and while it is off
// nothing reaches that service. The game goes on asking for its music as
// ever (the title's own music button included); the switch remembers the
// looping music wanted, so turning the sound back on brings that music back.
#pragma once

#include <optional>
#include <string>

#include "engine/services.h"

namespace sdl {

class SoundSwitch final : public engine::AudioService {
public:
    explicit SoundSwitch(engine::AudioService& sound) : sound_(sound) {}

    void setMuted(bool muted);
    bool muted() const override { return muted_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

private:
    engine::AudioService& sound_;
    bool muted_ = false;
    std::optional<std::string> loopingMusic_;  // what the game has playing, heard or not
};

}  // namespace sdl
