/*
 * Every request updates loopingMusic_ where it applies, muted or not, but passes to the wrapped
 * service only while unmuted.
 */
#include "platform/sdl/desktop/sound_switch.h"

namespace sdl {

void SoundSwitch::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted) {
        // These go straight to sound_: the class's own stopMusic() would forget the loop, and
        // muted_ is already true.
        sound_.stopAllEffects();
        sound_.stopMusic();
    } else if (loopingMusic_) {
        sound_.playMusic(*loopingMusic_, true);
    }
}

void SoundSwitch::playMusic(const std::string& file, bool loop) {
    // A one-shot also clears the remembered loop, so unmuting later starts nothing.
    loopingMusic_.reset();
    if (loop) loopingMusic_ = file;
    if (!muted_) sound_.playMusic(file, loop);
}

void SoundSwitch::stopMusic() {
    loopingMusic_.reset();
    if (!muted_) sound_.stopMusic();
}

void SoundSwitch::playEffect(const std::string& file) {
    if (!muted_) sound_.playEffect(file);
}

void SoundSwitch::stopAllEffects() {
    if (!muted_) sound_.stopAllEffects();
}

}  // namespace sdl
