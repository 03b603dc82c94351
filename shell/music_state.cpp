/*
 * The accessors and any direct user of the variable share one value.
 */
#include "shell/music_state.h"

extern "C" {
int musicState = 1;
int getMusicState() { return musicState; }
void setMusicState(int state) { musicState = state; }
}
