// Loosely typed platform values.
#include "engine/value.h"

namespace engine {

const ValueMap& Value::asMap() const {
    // Static, so the reference returned for a value that is no map stays valid after the call.
    static const ValueMap empty;
    const ValueMap* m = std::get_if<ValueMap>(&v_);
    return m ? *m : empty;
}

int Value::asInt() const {
    if (const int* i = std::get_if<int>(&v_)) return *i;
    // A stored true is not an int to the variant, so it needs its own test; a double such as 2.5
    // falls through to 0.
    if (const bool* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return 0;
}

bool Value::asBool() const {
    if (const bool* b = std::get_if<bool>(&v_)) return *b;
    if (const int* i = std::get_if<int>(&v_)) return *i != 0;
    return false;
}

std::string Value::asString() const {
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : std::string();
}

}  // namespace engine
