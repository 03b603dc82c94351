// The game's one random sequence: the additive feedback generator of
// glibc's rand() (x[i] = x[i-3] + x[i-31], each result the top 31 bits),
// seeded the same way, so a seed, a simulator script or a test replays the
// same game on every platform, whatever the C library.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The largest number gameRandom() returns (the same as glibc's RAND_MAX).
inline constexpr int kGameRandomMax = 2147483647;

class RandomSequence {
public:
    explicit RandomSequence(unsigned seed = 1) { reseed(seed); }
    void reseed(unsigned seed);
    // The next number in 0..kGameRandomMax.
    int next();

private:
    // The last 31 values. Each step adds the value at rear_ to the one at
    // front_ (three slots ahead) and that sum is the result.
    std::array<std::uint32_t, 31> ring_{};
    int front_ = 3, rear_ = 0;
};

// The game's shared sequence, which starts as if seeded with 1.
void seedGameRandom(unsigned seed);
int gameRandom();

}  // namespace engine
