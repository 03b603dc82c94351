// Loosely typed platform values.
#include "engine/value.h"

namespace engine {

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    const ValueMap* m = std::get_if<ValueMap>(&v_);
    return m ? *m : empty;
}

std::string Value::asString() const {
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : std::string();
}

}  // namespace engine
