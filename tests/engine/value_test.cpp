// The one value type: what each kind reads as, by the stores' rule for
// integers and booleans.
#include <gtest/gtest.h>

#include "engine/value.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A boolean reads as the integer 0 or 1, and an integer reads as true unless it is 0, negatives
// included.
TEST(Value, IntegersAndBooleansReadAsEachOtherByOneRule) {
    struct Case {
        const char* what = "";
        Value value;
        int asInt = 0;
        bool asBool = false;
    };
    // Other kinds read as 0 and false whatever they hold: the text "7" is not parsed, and a map
    // with an entry is still false.
    const Case cases[] = {
        {"zero", Value(0), 0, false},
        {"minus three", Value(-3), -3, true},
        {"true", Value(true), 1, true},
        {"false", Value(false), 0, false},
        {"nothing", Value(), 0, false},
        {"text", Value("7"), 0, false},
        {"a map", Value(ValueMap{{"a", Value(1)}}), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.what;
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.what;
    }
    // Reading across kinds does not merge them: each value still reports the kind it was made
    // with.
    EXPECT_TRUE(Value(1).isInt() && !Value(1).isBool());
    EXPECT_TRUE(Value(true).isBool() && !Value(true).isInt());
}

// Both Value(1) and Value(true) read as 1, yet they differ because the kind is compared too. Maps
// compare by their entries, so two built separately are equal.
TEST(Value, EqualOnlyWithTheSameKindAndContent) {
    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(true)) << "a store keeps the kind last written";
    EXPECT_NE(Value(1), Value(2));
    EXPECT_EQ(Value(ValueMap{{"k", Value("v")}}), Value(ValueMap{{"k", Value("v")}}));
    EXPECT_NE(Value(ValueMap{{"k", Value("v")}}), Value(ValueMap{{"k", Value("w")}}));
}

}  // namespace
