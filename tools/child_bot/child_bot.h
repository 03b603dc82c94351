// A young child playing the fishing levels, to check that every level can be
// finished by one. It plays headless in simulated time, as a child of four to
// seven does: 0.8 s after the line is free it taps where one of the fish in the
// water is at that moment (no leading the fish), its finger off by up to 25
// design units either way, and after a loss it presses the popup's replay
// button and tries again.
#pragma once

#include <vector>

namespace child_bot {

struct Attempt {
    bool won = false;
    int catches = 0;
    int taps = 0;  // taps that cast
};

struct Play {
    int level = 0;
    unsigned seed = 0;
    std::vector<Attempt> attempts;  // in order; the last is the win, if any
    bool won() const { return !attempts.empty() && attempts.back().won; }
};

// Plays level `level` (1 to 9) from a fresh save, with the game's rand() and
// the child's aim both seeded by `seed`, until it is won or `maxAttempts`
// attempts are lost.
Play play(int level, unsigned seed, int maxAttempts);

}  // namespace child_bot
