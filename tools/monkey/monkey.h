// Drives the whole game headless from the splash with random input (taps spread
// over the screen and biased toward buttons, drags, back keys, background and
// foreground pairs, reward reports of every kind, store values set between
// scenes) and checks the game's invariants after every frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct Options {
    double hours = 1;  // simulated time
    unsigned seed = 1;
};

struct Report {
    double simulatedSeconds = 0;
    std::uint64_t frames = 0, taps = 0, drags = 0, backs = 0, backgrounds = 0, rewards = 0, storeWrites = 0,
                  restarts = 0, sceneChanges = 0;
    std::map<std::string, std::uint64_t> scenesEntered;
    std::vector<std::string> violations;  // the first few, with the time they happened
};

Report run(const Options& options);

}  // namespace monkey
