// The one exit of the game towards the platform: command words for store links
// and interstitial ads, plus a few exported analytics no-ops.
#pragma once

#include <string>

#include "engine/export.h"

extern "C" {
// Acts on one command word; words outside the vocabulary are ignored.
WB_EXPORT void privateMessage(std::string word);
WB_EXPORT void logScreen(const char* screen);
WB_EXPORT void LogEvent();
}

class AllHelper {
public:
    WB_EXPORT static void HandleMessage(std::string text);
    WB_EXPORT static void RemoveAtIndex(int index);
};
