// A well-aimed player for the fishing levels, to measure what a level asks of
// a child. It plays a level headless in simulated time: whenever the line is
// free it predicts, from the fish it sees moving, the earliest catch any tap in
// the next 0.2 s could make, and taps there; when no tap could catch anything
// it waits. Run with the goal taken away, a level plays its whole time, so the
// catches counted are all the catches that fit in it.
#pragma once

#include <vector>

namespace level_bot {

struct Run {
    int level = 0;
    unsigned seed = 0;
    float aimStep = 0;
    bool won = false;
    int catches = 0;
    double playSeconds = 0;          // from the opening to the tick that would end the level
    std::vector<double> catchTimes;  // seconds from the opening
    std::vector<double> tapToCatch;  // seconds from each catching tap to its catch
    int casts = 0;                   // accepted taps
    int mispredicted = 0;            // casts whose catch came at another tick than predicted, or never
    bool fishHavePictures = true;    // false without built images: nothing to aim at
};

// Plays level `level` (1 to 9) once with the game's rand() seeded by `seed`,
// weighing taps on a grid of `aimStep` design units over the water. With
// `keepGoal` false the level's catch step is 0, so it is never won and runs
// until its clock ends it.
Run play(int level, unsigned seed, bool keepGoal, float aimStep);

}  // namespace level_bot
