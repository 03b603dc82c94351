// Reading and writing the typed values of a store.
#include "platform/store/values.h"

namespace store {

int readInt(const Values& values, const std::string& key, int fallback) {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const int* number = std::get_if<int>(&found->second)) return *number;
    return std::get<bool>(found->second) ? 1 : 0;
}

bool readBool(const Values& values, const std::string& key, bool fallback) {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const bool* flag = std::get_if<bool>(&found->second)) return *flag;
    return std::get<int>(found->second) != 0;
}

std::map<std::string, int> intsOf(const Values& values) {
    std::map<std::string, int> ints;
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) ints.emplace(key, *number);
    }
    return ints;
}

std::map<std::string, bool> boolsOf(const Values& values) {
    std::map<std::string, bool> bools;
    for (const auto& [key, value] : values) {
        if (const bool* flag = std::get_if<bool>(&value)) bools.emplace(key, *flag);
    }
    return bools;
}

bool assign(Values& values, const std::string& key, Value value) {
    auto [place, inserted] = values.try_emplace(key, value);
    if (inserted) return true;
    if (place->second == value) return false;
    place->second = value;
    return true;
}

}  // namespace store
