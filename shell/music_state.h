// The process-wide background-music setting: 1 = on, 0 = off. It lives only in
// memory, so every start of the process begins with music on.
#pragma once

extern "C" {
extern int musicState;
int getMusicState();
void setMusicState(int state);
}
