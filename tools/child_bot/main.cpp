// whiskerbay-childbot [--levels A[-B]] [--seeds A[-B]] [--verbose]
//
// Plays each chosen level on each chosen seed as a young child would (see
// child_bot.h), replaying after each loss, and prints a line a level: on which
// attempt each seed won it. The exit status is 0 only when every level was won
// in time: levels 1 to 3 by the second attempt, every other level by the fourth.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "child_bot.h"
#include "level_bot/bot_support.h"
#include "scenes/levels/level_table.h"

namespace {

// The attempts a child may need at most: the first levels are won at once or
// nearly, and no level takes more than four tries.
int attemptsAllowed(int level) { return level <= 3 ? 2 : 4; }

// Tried this often, a level lost every time shows by how far it misses.
constexpr int kMostAttempts = 6;

}  // namespace

int main(int argc, char** argv) {
    std::pair<int, int> levels{1, 9}, seeds{1, 10};
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        try {
            if (a == "--levels" && i + 1 < argc) levels = bot_support::parseRange(argv[++i]);
            else if (a == "--seeds" && i + 1 < argc) seeds = bot_support::parseRange(argv[++i]);
            else if (a == "--verbose") verbose = true;
            else throw std::invalid_argument(a);
            if (levels.first < 1 || levels.second > static_cast<int>(kLevelTable.size()) || seeds.first < 0)
                throw std::invalid_argument(a);
        } catch (const std::exception&) {
            std::fprintf(stderr, "usage: whiskerbay-childbot [--levels A[-B]] [--seeds A[-B]] [--verbose]\n");
            return 2;
        }
    }

    bool allInTime = true;
    for (int level = levels.first; level <= levels.second; ++level) {
        std::string attempts;
        int late = 0;
        for (int seed = seeds.first; seed <= seeds.second; ++seed) {
            const child_bot::Play p = child_bot::play(level, static_cast<unsigned>(seed), kMostAttempts);
            const int used = static_cast<int>(p.attempts.size());
            attempts += p.won() ? " " + std::to_string(used) : " -";
            if (!p.won() || used > attemptsAllowed(level)) ++late;
            if (verbose) {
                std::printf("  level %d seed %d:", level, seed);
                for (const child_bot::Attempt& a : p.attempts)
                    std::printf(" %s %d catches in %d casts;", a.won ? "won" : "lost", a.catches, a.taps);
                std::printf("\n");
            }
        }
        std::printf("level %d: won on attempt%s (seeds %d to %d; '-' not in %d); %s\n", level, attempts.c_str(),
                    seeds.first, seeds.second, kMostAttempts,
                    late == 0 ? "every seed in time" : (std::to_string(late) + " seeds too late").c_str());
        allInTime = allInTime && late == 0;
    }
    return allInTime ? 0 : 1;
}
