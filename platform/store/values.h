// The values a key-value store holds, and the one rule for reading them back:
// a key keeps the last value written, integer or boolean; an integer read of a
// boolean gives 0 or 1, a boolean read of an integer gives "not zero".
#pragma once

#include <map>
#include <string>
#include <variant>

namespace store {

using Value = std::variant<int, bool>;
using Values = std::map<std::string, Value>;

int readInt(const Values& values, const std::string& key, int fallback);
bool readBool(const Values& values, const std::string& key, bool fallback);

// The integer and the boolean values apart, as the engine's store lists them.
std::map<std::string, int> intsOf(const Values& values);
std::map<std::string, bool> boolsOf(const Values& values);

// Stores `value` under `key`; false when the key already held exactly that value.
bool assign(Values& values, const std::string& key, Value value);

}  // namespace store
