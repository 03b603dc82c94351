// The save file's encoding: what goes in comes out, and every kind of damage
// is recognised rather than read as values.
#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/save_format.h"

namespace {

using store::Values;

// Going through both encodeSave and decodeSave checks that they agree, without fixing the exact
// text of the file.
TEST(SaveFormat, RoundTripsEveryValue) {
    // Covers the empty map, both ends of int, and keys that need escaping. The explicit length 6
    // keeps the zero byte inside the last key, which would otherwise end at "nul".
    const Values cases[] = {
        {},
        {{"coin", 0}},
        {{"coin", INT_MAX}, {"level", INT_MIN}, {"Video_Watched", true}, {"muted", false}},
        {{"", 1}, {"quote\"back\\slash", 2}, {"tab\tnewline\n", 3}, {"ünïcödé 魚", 4}, {std::string("nul\0in", 6), 5}},
    };
    for (const Values& values : cases) {
        auto decoded = store::decodeSave(store::encodeSave(values));
        // Has to be an ASSERT, because the next check dereferences the optional.
        ASSERT_TRUE(decoded.values) << decoded.problem;
        EXPECT_EQ(*decoded.values, values);
    }
}

TEST(SaveFormat, RejectsDamageWithAReason) {
    const std::string good = store::encodeSave({{"coin", 42}, {"boat", 3}});
    std::string flipped = good;
    // Offset 8 skips the quoted key, the colon and the space, so 42 becomes 52. The text stays
    // well-formed JSON and only the checksum can tell.
    flipped[flipped.find("\"coin\": 42") + 8] = '5';
    std::string reversion = good;
    reversion.replace(reversion.find("\"version\": 1"), 12, "\"version\": 2");
    struct Case {
        std::string text;
        std::string problem;
    };
    // The expected text is compared whole, so each kind of damage must give its own reason and not
    // just any refusal.
    const Case cases[] = {
        {"", "empty file"},
        {good.substr(0, good.size() / 2), "truncated or malformed"},
        {"\x7f"
         "ELF\x02\x01",
         "truncated or malformed"},
        {"[1, 2]", "not a save file"},
        {R"({"format": "other", "version": 1})", "not a save file"},
        {reversion, "unknown version 2"},
        {R"({"format": "whisker-bay-save", "version": 1, "values": {}})", "not a save file"},
        {flipped, "checksum mismatch"},
    };
    for (const Case& c : cases) {
        auto decoded = store::decodeSave(c.text);
        EXPECT_FALSE(decoded.values) << c.text;
        EXPECT_EQ(decoded.problem, c.problem) << c.text;
    }
}

// A value the store cannot hold is refused even under a correct checksum.
TEST(SaveFormat, RejectsValuesOutsideIntAndBool) {
    // The first two bodies lie one past INT_MAX and one below INT_MIN; the others have the wrong
    // type.
    for (const char* body : {R"({"a":2147483648})", R"({"a":-2147483649})", R"({"a":1.5})", R"({"a":"7"})",
                             R"({"a":null})", R"({"a":[1]})"}) {
        // Eight hex digits and the terminating zero.
        char checksum[9];
        // The checksum covers the text of the values exactly as it stands in the file, so body
        // must be inserted below unchanged.
        std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(store::crc32(body)));
        std::string text = std::string(R"({"format":"whisker-bay-save","version":1,"checksum":")") + checksum +
                           R"(","values":)" + body + "}";
        auto decoded = store::decodeSave(text);
        EXPECT_FALSE(decoded.values) << body;
        EXPECT_EQ(decoded.problem, "bad value for key \"a\"") << body;
    }
}

// Pins the common CRC-32 variant. Another polynomial would still pass the round trip, yet refuse
// files written before the switch.
TEST(SaveFormat, Crc32MatchesTheStandardCheckValue) { EXPECT_EQ(store::crc32("123456789"), 0xCBF43926u); }

}  // namespace
