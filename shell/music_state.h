// The process-wide background-music setting: 1 = on, 0 = off. It lives only in
// memory, so every start of the process begins with music on.
#pragma once

#include "engine/export.h"

extern "C" {
WB_EXPORT extern int musicState;
WB_EXPORT int getMusicState();
WB_EXPORT void setMusicState(int state);
}
