// Reading and writing the typed values of a store.
#include "platform/store/values.h"

namespace store {

// Lookups, per-type listings and a write that reports change, all over a map the caller owns. A
// missing key gives the fallback, while a key that is present goes through Value's own asInt() or
// asBool(), whichever type it holds.
int readInt(const Values& values, const std::string& key, int fallback) {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second.asInt();
}

bool readBool(const Values& values, const std::string& key, bool fallback) {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second.asBool();
}

std::map<std::string, int> intsOf(const Values& values) {
    std::map<std::string, int> ints;
    for (const auto& [key, value] : values) {
        if (value.isInt()) ints.emplace(key, value.asInt());
    }
    return ints;
}

std::map<std::string, bool> boolsOf(const Values& values) {
    std::map<std::string, bool> bools;
    for (const auto& [key, value] : values) {
        if (value.isBool()) bools.emplace(key, value.asBool());
    }
    return bools;
}

bool assign(Values& values, const std::string& key, Value value) {
    // try_emplace leaves an existing entry untouched, so the old value is still there to compare:
    // 3 over 3 gives false, 4 over 3 true.
    auto [place, inserted] = values.try_emplace(key, value);
    if (inserted) return true;
    if (place->second == value) return false;
    place->second = value;
    return true;
}

}  // namespace store
