// Numbers and sizes read from command lines and scripts: the whole text is the
// number or nothing is read.
#include <gtest/gtest.h>

#include <string>

#include "engine/number_text.h"

namespace {

// The same text is read once as an int and once as a double, since the type of the second argument
// decides what is accepted.
TEST(NumberText, ReadsOnlyAWholeNumberInRange) {
    struct Case {
        const char* text;
        bool readsAsInt;
        bool readsAsDouble;
    };
    // 99999999999 is too large for a 32-bit int but fits a double, while 1e999 is beyond a double
    // as well. A leading plus sign, spaces, inf and nan are refused for both types.
    const Case cases[] = {
        {"42", true, true},           {"-7", true, true},    {"2.5", false, true},  {"", false, false},
        {" 4", false, false},         {"4 ", false, false},  {"4x", false, false},  {"+4", false, false},
        {"1e3", false, true},         {"inf", false, false}, {"nan", false, false}, {"1e999", false, false},
        {"99999999999", false, true},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so a value left by an earlier success cannot hide a write made
        // by a refused text.
        int whole = 123;
        double real = 0.5;
        EXPECT_EQ(engine::parseNumber(c.text, whole), c.readsAsInt) << c.text;
        EXPECT_EQ(engine::parseNumber(c.text, real), c.readsAsDouble) << c.text;
        if (!c.readsAsInt) EXPECT_EQ(whole, 123) << "a refused text leaves the value alone: " << c.text;
    }
    unsigned seed = 9;
    EXPECT_FALSE(engine::parseNumber("-1", seed)) << "no negative seeds wrapped round";
    EXPECT_EQ(seed, 9u);
    int n = 0;
    // Asserted, not just expected, because n means nothing unless the read succeeded.
    ASSERT_TRUE(engine::parseNumber("-7", n));
    EXPECT_EQ(n, -7);
}

// Both limits are inclusive, the separator is a small x, and nothing may surround or follow the
// two numbers.
TEST(NumberText, SizeIsTwoWholeNumbersFromOneTo16384) {
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    const Case cases[] = {
        {"1096x640", true, 1096, 640}, {"1x16384", true, 1, 16384}, {"0x640", false, 0, 0}, {"1096x16385", false, 0, 0},
        {"1096X640", false, 0, 0},     {"1096x", false, 0, 0},      {"x640", false, 0, 0},  {"1096x640x2", false, 0, 0},
        {"-1096x640", false, 0, 0},    {"1096 x 640", false, 0, 0},
    };
    for (const Case& c : cases) {
        int width = 7, height = 8;
        EXPECT_EQ(engine::parseSize(c.text, width, height), c.ok) << c.text;
        // A refusal must leave both outputs alone, even when one half was good: 1096x16385 has a
        // valid width, yet width stays 7.
        EXPECT_EQ(width, c.ok ? c.width : 7) << c.text;
        EXPECT_EQ(height, c.ok ? c.height : 8) << c.text;
    }
}

TEST(NumberText, AScreenIsASizeInPointsAtAPixelRatio) {
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    // Points times ratio gives pixels: 800 * 1.5 = 1200 and 450 * 1.5 = 675. Without a ratio the
    // size is taken as it is. 8000x8000 and a ratio of 3 are each acceptable, but their product,
    // 24000, is over the 16384 limit.
    const Case cases[] = {
        {"844x390@3", true, 2532, 1170},  {"1024x768@2", true, 2048, 1536}, {"1096x640", true, 1096, 640},
        {"800x450@1.5", true, 1200, 675}, {"844x390@0.5", false, 0, 0},     {"844x390@", false, 0, 0},
        {"844x390@9", false, 0, 0},       {"8000x8000@3", false, 0, 0},     {"@3", false, 0, 0},
    };
    for (const Case& c : cases) {
        int width = 7, height = 8;
        EXPECT_EQ(engine::parseScreenSize(c.text, width, height), c.ok) << c.text;
        EXPECT_EQ(width, c.ok ? c.width : 7) << c.text;
        EXPECT_EQ(height, c.ok ? c.height : 8) << c.text;
    }
}

}  // namespace

// Shortest means no digit more than the float needs: 365.3333 would read back as a neighbouring
// float, so 1096 / 3 takes eight digits, while 0.1f needs one.
TEST(NumberText, ShortestTextReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{848, "848"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {1e-5f, "1e-05"}, {1096.0f / 3, "365.33334"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::shortestText(c.value), c.text);
        float back = 0;
        EXPECT_TRUE(engine::parseNumber(engine::shortestText(c.value), back)) << c.text;
        // Exact equality is meant here; a tolerance would let a lost digit pass.
        EXPECT_EQ(back, c.value) << c.text;
    }
}
