// The one exit of the game towards the platform: command words for store links
// and interstitial ads, plus a few exported analytics no-ops.
#pragma once

#include <functional>
#include <string>

extern "C" {
// Acts on one command word; words outside the vocabulary are ignored.
void privateMessage(std::string word);
void logScreen(const char* screen);
void LogEvent();
}

class AllHelper {
public:
    static void HandleMessage(std::string text);
    static void RemoveAtIndex(int index);
};

namespace bridge {
// Lets a platform (the simulator, tests) watch every word that passes the bridge.
void setObserver(std::function<void(const std::string&)> observer);
}
