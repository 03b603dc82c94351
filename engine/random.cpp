// The game's random sequence (see random.h).
#include "engine/random.h"

namespace engine {
namespace {
constexpr int kLag = 31;      // values kept: each new one uses x[i-31]
constexpr int kShort = 3;     // how far the front runs ahead of the rear
constexpr int kWarmUp = 310;  // results discarded after seeding
}  // namespace

// The first 31 values follow the minimal-standard multiplicative generator
// from the seed (a seed of 0 counts as 1), then the taps run 310 times.
void RandomSequence::reseed(unsigned seed) {
    std::int64_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    ring_[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kLag; ++i) {
        // 16807 * word mod (2^31 - 1) without overflow (Schrage's method).
        const std::int64_t high = word / 127773, low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) word += 2147483647;
        ring_[i] = static_cast<std::uint32_t>(word);
    }
    front_ = kShort;
    rear_ = 0;
    for (int i = 0; i < kWarmUp; ++i) next();
}

int RandomSequence::next() {
    ring_[front_] += ring_[rear_];
    const std::uint32_t value = ring_[front_];
    front_ = (front_ + 1) % kLag;
    rear_ = (rear_ + 1) % kLag;
    return static_cast<int>(value >> 1);
}

namespace {
RandomSequence& shared() {
    static RandomSequence sequence;
    return sequence;
}
}  // namespace

void seedGameRandom(unsigned seed) { shared().reseed(seed); }
int gameRandom() { return shared().next(); }

}  // namespace engine
