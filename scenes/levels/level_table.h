// The parameter sets of the nine fishing levels. Every level runs the same
// scene code (FishingLevel); these values are all that tells them apart: the
// clock, the catch step, the fish swim times, the values the popups write to
// "level" and four small motion values in which level 1 differs.
#pragma once

#include <array>

#include "engine/geometry.h"

enum class ClockRule {
    Bar,      // decided by the time bar reaching exactly 0 (level 1)
    Seconds,  // decided by the seconds left (levels 2 to 9)
};

struct LevelParams {
    int number = 0;                   // 1 to 9, the level's place on the map
    const char* className = nullptr;  // "Play2" to "Play10"
    ClockRule clockRule{};
    int secondsLeft = 0;              // initial seconds of play (unused by the bar rule)
    double timeStep = 0;              // drop of the time bar per clock tick, in percent
    float catchStep = 0;              // percent of the goal one catch adds
    std::array<int, 12> swimTimes{};  // swim-leg durations in seconds
    int failureValue = 0;             // written to "level" by the failure popup's home button
    int successValue = 0;             // written to "level" by the success popup's home button
    float boatRockTime = 0;           // each half of the boat's endless rock
    engine::Vec2 reelRestOffset;      // reel circle when built, from the rod tip
    engine::Vec2 reelCastOffset;      // reel circle after the cast's swing, from the rod tip
    engine::Vec2 linePullBack;        // where the cast's swing first pulls the line, from the rod tip
};

namespace level_table_detail {
inline constexpr std::array<int, 12> kSwimLevel1{15, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29};
inline constexpr std::array<int, 12> kSwimLevels2To6{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
inline constexpr std::array<int, 12> kSwimLevel7{20, 21, 22, 23, 24, 25, 26, 27, 28, 19, 20, 29};
inline constexpr std::array<int, 12> kSwimLevels8And9{14, 15, 16, 17, 18, 17, 19, 20, 21, 22, 20, 18};

// Levels 2 to 9 share their motion values; only the clock, goal and swim times change.
constexpr LevelParams later(int number, const char* className, int seconds, double timeStep, float catchStep,
                            const std::array<int, 12>& swim, int successValue) {
    return {.number = number,
            .className = className,
            .clockRule = ClockRule::Seconds,
            .secondsLeft = seconds,
            .timeStep = timeStep,
            .catchStep = catchStep,
            .swimTimes = swim,
            .failureValue = number - 1,
            .successValue = successValue,
            .boatRockTime = 2.0f,
            .reelRestOffset = {15, -7},
            .reelCastOffset = {15, -4},
            .linePullBack = {10, 10}};
}
}  // namespace level_table_detail

inline constexpr std::array<LevelParams, 9> kLevelTable{{
    {.number = 1,
     .className = "Play2",
     .clockRule = ClockRule::Bar,
     .secondsLeft = 30,
     .timeStep = 2.0,
     .catchStep = 20,
     .swimTimes = level_table_detail::kSwimLevel1,
     .failureValue = 0,
     .successValue = 1,
     .boatRockTime = 2.1f,
     .reelRestOffset = {15, -5},
     .reelCastOffset = {15, -5},
     .linePullBack = {12, 10}},
    level_table_detail::later(2, "Play3", 59, 1.5, 15, level_table_detail::kSwimLevels2To6, 2),
    level_table_detail::later(3, "Play4", 70, 1.3, 12, level_table_detail::kSwimLevels2To6, 3),
    level_table_detail::later(4, "Play5", 80, 1.1, 10, level_table_detail::kSwimLevels2To6, 4),
    level_table_detail::later(5, "Play6", 90, 1.0, 6, level_table_detail::kSwimLevels2To6, 5),
    // Levels 6 to 9 ask for 17, 19, 19, 19 catches, the most that fit in their time on every seed (tools/level_bot).
    level_table_detail::later(6, "Play7", 90, 1.0, 6, level_table_detail::kSwimLevels2To6, 6),
    level_table_detail::later(7, "Play8", 100, 0.8, 5.3f, level_table_detail::kSwimLevel7, 7),
    level_table_detail::later(8, "Play9", 100, 0.8, 5.3f, level_table_detail::kSwimLevels8And9, 8),
    // After the last level the map starts again from the first.
    level_table_detail::later(9, "Play10", 100, 0.8, 5.3f, level_table_detail::kSwimLevels8And9, 0),
}};

// Catches a level's goal asks for: its catch step added up, as the level adds
// it, until the goal bar is full.
constexpr int catchesToWin(const LevelParams& p) {
    float score = 0;
    int n = 0;
    while (score < 100 && n < 1000) {
        score += p.catchStep;
        ++n;
    }
    return n;
}
