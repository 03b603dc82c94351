// A loosely typed value: nothing, a boolean, a number, a text or a string-keyed
// map. Platform services hand the game such values (the reward report is one),
// and every key-value store keeps its integers and booleans as such values,
// read back by one rule: an integer read of a boolean gives 0 or 1, a boolean
// read of an integer gives "not zero".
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
    bool isInt() const { return std::holds_alternative<int>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    const ValueMap& asMap() const;
    // The text of a string value, or "" for any other kind.
    std::string asString() const;
    // An integer, or a boolean as 0 or 1; 0 for any other kind.
    int asInt() const;
    // A boolean, or an integer as "not zero"; false for any other kind.
    bool asBool() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueMap> v_;
};

}  // namespace engine
