// The values a key-value store holds: a key keeps the last value written,
// integer or boolean, as the engine's Value, read back by its one rule.
#pragma once

#include <map>
#include <string>

#include "engine/value.h"

namespace store {

using Value = engine::Value;
using Values = std::map<std::string, Value>;

int readInt(const Values& values, const std::string& key, int fallback);
bool readBool(const Values& values, const std::string& key, bool fallback);

// The integer and the boolean values apart, as the engine's store lists them.
std::map<std::string, int> intsOf(const Values& values);
std::map<std::string, bool> boolsOf(const Values& values);

// Stores `value` under `key`; false when the key already held exactly that value.
bool assign(Values& values, const std::string& key, Value value);

}  // namespace store
