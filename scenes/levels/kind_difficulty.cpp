#include "scenes/levels/kind_difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kind_difficulty {
namespace {

// How much longer the clock runs and how much more a catch fills the goal bar,
// after 0, 1, 2 and 3 losses. The time factors turn level 1's 50 s into 64, 80
// and 100 s, whose time-bar steps (1.5625, 1.25 and 1) reach exactly 0 as that
// level's bar rule needs.
constexpr std::array<double, kKindestStep + 1> kTimeFactor{1.0, 1.28, 1.6, 2.0};
constexpr std::array<float, kKindestStep + 1> kCatchFactor{1.0f, 1.5f, 2.0f, 2.5f};

// The bar rule wins only on a goal bar of exactly 100, so its catch step stays
// a whole share of 100: the fewest catches that divide 100 and are no more than
// the kinder step asks for.
float wholeShareOfHundred(float step) {
    int catches = static_cast<int>(std::ceil(100.0f / step));
    while (100 % catches != 0) ++catches;
    return 100.0f / static_cast<float>(catches);
}

}  // namespace

std::string lossesKey(int number) { return "losses" + std::to_string(number); }

int losses(engine::KeyValueStore& store, int number) {
    return std::clamp(store.getInt(lossesKey(number), 0), 0, kKindestStep);
}

void noteLoss(engine::KeyValueStore& store, int number) {
    store.setInt(lossesKey(number), std::min(losses(store, number) + 1, kKindestStep));
}

void noteWin(engine::KeyValueStore& store, int number) { store.setInt(lossesKey(number), 0); }

LevelParams kinder(const LevelParams& table, int losses) {
    const int step = std::clamp(losses, 0, kKindestStep);
    if (step == 0) return table;
    LevelParams kind = table;
    const float catchStep = table.catchStep * kCatchFactor[step];
    if (table.clockRule == ClockRule::Bar) {
        const long playSeconds = std::lround(100 / table.timeStep * kTimeFactor[step]);
        kind.timeStep = 100.0 / static_cast<double>(playSeconds);
        kind.catchStep = wholeShareOfHundred(catchStep);
    } else {
        kind.secondsLeft = static_cast<int>(std::lround(table.secondsLeft * kTimeFactor[step]));
        // The time bar still runs down over the whole, longer, play.
        kind.timeStep = table.timeStep * table.secondsLeft / kind.secondsLeft;
        kind.catchStep = catchStep;
    }
    return kind;
}

}  // namespace kind_difficulty
