// The simulator's state lines: the session line (the running scenes, the
// store, the music and the calls the game made since the last line) and the
// line describing one node. The simulator prints them for `dump` and `node`;
// the desktop writes the session line at the end of a recorded session, so
// its replay can be checked against it byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime.h"
#include "platform/session/recording_services.h"

namespace session {

// What one session line says, in the order it says it.
struct SessionState {
    double time = 0;                   // game seconds, to the microsecond
    std::optional<std::string> scene;  // the running scene's class
    bool inTransition = false;
    std::vector<std::string> stack;  // the scenes' classes, bottom first
    // The store's integers, then its booleans, each in key order.
    std::vector<std::pair<std::string, std::variant<int, bool>>> store;
    std::optional<std::string> music;
    std::vector<std::string> sounds, bridgeWords, urls, ads;
    std::optional<int> exitStatus;
};

// What the line for one node says.
struct NodeState {
    std::string name;
    float x = 0, y = 0;
    int z = 0;
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    bool flipX = false;
    float width = 0, height = 0;
    std::optional<std::string> image, text;
    std::optional<float> percent;
    std::optional<bool> emitting;
    std::size_t actions = 0;  // how many actions are running on it
};

// Takes (and clears) the logged calls.
SessionState dumpSession(engine::Runtime& runtime, engine::KeyValueStore& store, CallLog& log,
                         std::optional<int> exitStatus);

// Each as one JSON line without its newline. Store keys may be any bytes; text
// that is not UTF-8 is written with replacement characters rather than failing.
std::string jsonLine(const SessionState& state);
std::string jsonLine(const NodeState& node);

}  // namespace session
