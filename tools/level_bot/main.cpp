// whiskerbay-levelbot [--levels A[-B]] [--seeds A[-B]] [--measure] [--verbose]
//
// Plays each chosen level on each chosen seed with the aiming bot, once for each
// of four aiming grids (2 to 5 design units: players who aim a little
// differently), and prints a line a level. Without --measure the levels keep their goals and the exit
// status is 0 only when every run was won; with --measure the goals are taken
// away and each line says how many catches fit in the level's time. Fish
// without pictures to aim at fail the run (exit status 1): the build always
// draws them.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "bot_support.h"
#include "level_bot.h"
#include "scenes/levels/level_table.h"

namespace {

// How finely the bot's taps are placed, in design units. Catching one fish
// rather than another changes the rest of the level, so the aims end up apart.
constexpr float kAimSteps[] = {2, 3, 4, 5};

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::pair<int, int> levels{1, 9}, seeds{1, 10};
    bool measure = false, verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        try {
            if (a == "--levels" && i + 1 < argc) levels = bot_support::parseRange(argv[++i]);
            else if (a == "--seeds" && i + 1 < argc) seeds = bot_support::parseRange(argv[++i]);
            else if (a == "--measure") measure = true;
            else if (a == "--verbose") verbose = true;
            else throw std::invalid_argument(a);
            if (levels.first < 1 || levels.second > static_cast<int>(kLevelTable.size()) || seeds.first < 0)
                throw std::invalid_argument(a);
        } catch (const std::exception&) {
            std::fprintf(stderr,
                         "usage: whiskerbay-levelbot [--levels A[-B]] [--seeds A[-B]] [--measure] [--verbose]\n");
            return 2;
        }
    }

    bool allWon = true;
    for (int level = levels.first; level <= levels.second; ++level) {
        const LevelParams& params = kLevelTable[level - 1];
        const int goal = catchesToWin(params);
        int won = 0, runs = 0, fewest = 1 << 30, most = 0, casts = 0, mispredicted = 0;
        std::vector<double> perCatch, tapToCatch, spare;
        for (int seed = seeds.first; seed <= seeds.second; ++seed)
            for (float aimStep : kAimSteps) {
                level_bot::Run r = level_bot::play(level, static_cast<unsigned>(seed), !measure, aimStep);
                if (!r.fishHavePictures) {
                    std::printf(
                        "FAIL: the fish of level %d have no pictures to aim at (missing from the built assets?)\n",
                        level);
                    return 1;
                }
                ++runs;
                won += r.won;
                fewest = std::min(fewest, r.catches);
                most = std::max(most, r.catches);
                casts += r.casts;
                mispredicted += r.mispredicted;
                for (std::size_t c = 1; c < r.catchTimes.size(); ++c)
                    perCatch.push_back(r.catchTimes[c] - r.catchTimes[c - 1]);
                tapToCatch.insert(tapToCatch.end(), r.tapToCatch.begin(), r.tapToCatch.end());
                if (r.won && !r.catchTimes.empty()) spare.push_back(r.playSeconds - r.catchTimes.back());
                if (verbose) {
                    std::printf("  level %d seed %d aim %g: %d catches, %s", level, seed, aimStep, r.catches,
                                measure ? "played to the end"
                                : r.won ? "won"
                                        : "lost");
                    if (!r.catchTimes.empty()) std::printf(", last catch at %.2f s", r.catchTimes.back());
                    std::printf("\n");
                }
            }
        const double fastest = tapToCatch.empty() ? 0 : *std::min_element(tapToCatch.begin(), tapToCatch.end());
        std::printf("level %d (%s, %.0f s, goal %d catches): ", level, params.className,
                    params.clockRule == ClockRule::Seconds ? params.secondsLeft : 100 / params.timeStep, goal);
        if (measure) {
            std::printf("%d to %d catches fit", fewest, most);
        } else {
            std::printf("won %d of %d", won, runs);
            if (!spare.empty())
                std::printf(", %.1f to %.1f s to spare", *std::min_element(spare.begin(), spare.end()),
                            *std::max_element(spare.begin(), spare.end()));
        }
        std::printf("; %.2f s a catch, fastest tap to catch %.2f s; %d of %d casts mispredicted\n", mean(perCatch),
                    fastest, mispredicted, casts);
        allWon = allWon && won == runs;
    }
    return measure || allWon ? 0 : 1;
}
