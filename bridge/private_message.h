// The one exit of the game towards the platform: command words for store links
// and interstitial ads, plus a few exported analytics no-ops.
#pragma once

#include <string>

#include "engine/export.h"

extern "C" {
// Acts on one command word (a C string; null counts as no word); words outside
// the vocabulary are ignored.
WB_EXPORT void privateMessage(const char* word);
WB_EXPORT void logScreen(const char* screen);
WB_EXPORT void LogEvent();
}

// The same for the game's own C++ callers.
inline void privateMessage(const std::string& word) { privateMessage(word.c_str()); }

class AllHelper {
public:
    WB_EXPORT static void HandleMessage(std::string text);
    WB_EXPORT static void RemoveAtIndex(int index);
};
