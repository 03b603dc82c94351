#include "shell/music_state.h"

extern "C" {
__attribute__((visibility("default"))) int musicState = 1;
__attribute__((visibility("default"))) int getMusicState() { return musicState; }
__attribute__((visibility("default"))) void setMusicState(int state) { musicState = state; }
}
