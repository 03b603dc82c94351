// The game's random sequence: fixed, known numbers that every platform must draw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"

namespace {

std::vector<int> draw(unsigned seed, int count) {
    engine::RandomSequence sequence(seed);
    std::vector<int> numbers(count);
    for (int& n : numbers) n = sequence.next();
    return numbers;
}

// The first numbers of a few seeds, as glibc's rand() gives them.
TEST(RandomSequence, DrawsTheKnownFirstNumbers) {
    struct Case {
        unsigned seed;
        std::vector<int> first;
    };
    const Case cases[] = {
        {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
        {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},  // 0 counts as 1
        {42, {71876166, 708592740, 1483128881, 907283241, 442951012}},
    };
    for (const Case& c : cases) EXPECT_EQ(draw(c.seed, 5), c.first) << "seed " << c.seed;
}

TEST(RandomSequence, SharedSequenceRestartsOnReseed) {
    engine::seedGameRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(engine::gameRandom());
    engine::seedGameRandom(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(engine::gameRandom(), first[i]) << "draw " << i;
    EXPECT_EQ(draw(7, 100), first);
    for (int n : first) {
        EXPECT_GE(n, 0);
        EXPECT_LE(n, engine::kGameRandomMax);
    }
}

}  // namespace
