// The simulator's state line: the running scenes, the store, the music and the
// calls the game made since the last line. The simulator prints it for `dump`;
// the desktop writes the same line at the end of a recorded session, so its
// replay can be checked against it byte for byte.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "platform/headless/recording_services.h"

namespace headless {

// Takes (and clears) the logged calls.
nlohmann::ordered_json dumpSession(engine::Runtime& runtime, engine::KeyValueStore& store, CallLog& log,
                                   std::optional<int> exitStatus);
// One JSON line without its newline. Store keys may be any bytes; text that is
// not UTF-8 is written with replacement characters rather than failing.
std::string jsonLine(const nlohmann::ordered_json& j);

}  // namespace headless
