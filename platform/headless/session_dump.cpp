/*
 * Builds the state line from the stage, the store and the call log, then empties the logged calls
 * so the next line starts afresh.
 */
#include "platform/headless/session_dump.h"

#include <cmath>

namespace headless {

nlohmann::ordered_json dumpSession(engine::Runtime& runtime, engine::KeyValueStore& store, CallLog& log,
                                   std::optional<int> exitStatus) {
    using json = nlohmann::ordered_json;
    engine::Stage& stage = runtime.stage();
    engine::Scene* running = stage.running();
    json j;
    // Rounded to microseconds, so one frame of 1/60 s reads 0.016667 instead of a long binary
    // fraction.
    j["t"] = std::round(runtime.time() * 1e6) / 1e6;
    j["scene"] = running ? json(running->className()) : json(nullptr);
    j["transition"] = stage.inTransition();
    json stack = json::array();
    for (engine::Scene* s : stage.stack()) stack.push_back(s->className());
    j["stack"] = stack;
    json storeJson = json::object();
    for (auto& [k, v] : store.intValues()) storeJson[k] = v;
    for (auto& [k, v] : store.boolValues()) storeJson[k] = v;
    j["store"] = storeJson;
    j["music"] = log.audio.music ? json(*log.audio.music) : json(nullptr);
    j["sounds"] = log.audio.sounds;
    j["bridge"] = log.bridgeWords;
    j["urls"] = log.urls.opened;
    j["ads"] = log.ads.calls;
    j["exited"] = exitStatus ? json(*exitStatus) : json(nullptr);
    // Cleared only after being copied into the line. `music` and the ready ads stay, being current
    // state and not events.
    log.audio.sounds.clear();
    log.bridgeWords.clear();
    log.urls.opened.clear();
    log.ads.calls.clear();
    return j;
}

// The indent of -1 keeps everything on one line, and valid non-ASCII text is written as it is, not
// escaped.
std::string jsonLine(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace headless
