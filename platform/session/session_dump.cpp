// The state lines as JSON (nlohmann::json), keys in the order they are set.
#include "platform/session/session_dump.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace session {
namespace {

using Json = nlohmann::ordered_json;

// An empty optional becomes JSON null, so a line has the same keys whether or not a value is
// there.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The -1 keeps the JSON on a single line, and the first false leaves non-ASCII text as it is
// instead of escaping it.
std::string line(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Taking the state changes the log: its lists are moved out, so a second call reports only what
// came after the first.
SessionState dumpSession(engine::Runtime& runtime, engine::KeyValueStore& store, CallLog& log,
                         std::optional<int> exitStatus) {
    engine::Stage& stage = runtime.stage();
    SessionState state;
    // Rounds to six decimals, so 1.23456789 becomes 1.234568.
    state.time = std::round(runtime.time() * 1e6) / 1e6;
    if (engine::Scene* running = stage.running()) state.scene = running->className();
    state.inTransition = stage.inTransition();
    for (engine::Scene* s : stage.stack()) state.stack.push_back(s->className());
    for (auto& [k, v] : store.intValues()) state.store.emplace_back(k, v);
    for (auto& [k, v] : store.boolValues()) state.store.emplace_back(k, v);
    // Copied, not moved, because the music plays on and the next dump must still name it.
    state.music = log.audio.music;
    state.sounds = std::move(log.audio.sounds);
    state.bridgeWords = std::move(log.bridgeWords);
    state.urls = std::move(log.urls.opened);
    state.ads = std::move(log.ads.calls);
    state.exitStatus = exitStatus;
    // A moved-from vector may hold anything, so each is cleared to be sure the next dump starts
    // empty.
    log.audio.sounds.clear();
    log.bridgeWords.clear();
    log.urls.opened.clear();
    log.ads.calls.clear();
    return state;
}

std::string jsonLine(const SessionState& state) {
    Json j;
    j["t"] = state.time;
    j["scene"] = orNull(state.scene);
    j["transition"] = state.inTransition;
    j["stack"] = state.stack;
    // A default Json is null; starting from an object makes an empty store print as {}.
    Json storeJson = Json::object();
    // The visit keeps each value's own type, so an int prints as 1 and a bool as true.
    for (const auto& [key, value] : state.store)
        std::visit([&storeJson, &name = key](auto v) { storeJson[name] = v; }, value);
    j["store"] = storeJson;
    j["music"] = orNull(state.music);
    j["sounds"] = state.sounds;
    j["bridge"] = state.bridgeWords;
    j["urls"] = state.urls;
    j["ads"] = state.ads;
    j["exited"] = orNull(state.exitStatus);
    return line(j);
}

std::string jsonLine(const NodeState& node) {
    Json j;
    j["name"] = node.name;
    j["x"] = node.x;
    j["y"] = node.y;
    j["z"] = node.z;
    j["scaleX"] = node.scaleX;
    j["scaleY"] = node.scaleY;
    j["rotation"] = node.rotation;
    j["visible"] = node.visible;
    j["opacity"] = node.opacity;
    j["flipX"] = node.flipX;
    j["w"] = node.width;
    j["h"] = node.height;
    j["image"] = orNull(node.image);
    j["text"] = orNull(node.text);
    j["percent"] = orNull(node.percent);
    j["emitting"] = orNull(node.emitting);
    j["actions"] = node.actions;
    return line(j);
}

}  // namespace session
