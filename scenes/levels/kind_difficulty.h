// Kind difficulty: every loss on a level makes the next attempt at that level
// a little kinder, so a young player who keeps trying always gets through.
// The first attempt plays exactly as the level table says; each loss (up to
// kKindestStep) gives more time and a larger catch step, and a win starts the
// level afresh. Nothing on screen explains it: the goal bar simply fills faster.
// The count of losses lives in the save, one key a level ("losses1" to
// "losses9"); a value from outside 0 to kKindestStep reads as the nearest one.
#pragma once

#include <string>

#include "engine/services.h"
#include "scenes/levels/level_table.h"

namespace kind_difficulty {

inline constexpr int kKindestStep = 3;

// The save key that counts the losses on level `number`.
std::string lossesKey(int number);
// The losses counted for level `number`, within 0 to kKindestStep.
int losses(engine::KeyValueStore& store, int number);
void noteLoss(engine::KeyValueStore& store, int number);
void noteWin(engine::KeyValueStore& store, int number);

// The level as it plays after `losses` losses (clamped to 0 to kKindestStep):
// the table's own values for 0.
LevelParams kinder(const LevelParams& table, int losses);

}  // namespace kind_difficulty
