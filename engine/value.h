// A loosely typed value as platform services hand it to the game (the reward
// report is one): nothing, a boolean, a number, a text or a string-keyed map.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(ValueMap m) : v_(std::move(m)) {}

    bool isMap() const { return std::holds_alternative<ValueMap>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    const ValueMap& asMap() const;
    // The text of a string value, or "" for any other kind.
    std::string asString() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueMap> v_;
};

}  // namespace engine
