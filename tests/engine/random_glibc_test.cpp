// The game's random sequence against glibc's own rand() (desktop builds only:
// other C libraries draw other numbers, which is why the game has its own).
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/random.h"

TEST(RandomSequence, MatchesGlibcRandForEverySeedKind) {
    // Small, large, the top bit set and the largest seed.
    for (unsigned seed : {0u, 1u, 2u, 42u, 2024u, 123456789u, 0x7fffffffu, 0x80000000u, 0xdeadbeefu, UINT_MAX}) {
        std::srand(seed);
        engine::RandomSequence ours(seed);
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(ours.next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
}
