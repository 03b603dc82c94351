// The ten ambient fish of the preparation scenes: each swims on a fixed
// timetable (wait, turn, leg, wait, turn, leg) at the random height drawn at the
// tick on which its cycle starts. The scenes differ only in the settings.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"

struct FishSchoolSettings {
    std::array<std::string, 10> images;
    int z;
    double legSeconds;
    std::array<double, 10> firstWaits;  // the wait before each fish's first leg
    int firstNumber;                    // fish i is named "fish[" firstNumber + i "]"
};

// The preparation scenes' school: "p12_fish_" n ".png", 15 s legs, fish 2 waits 3 s.
FishSchoolSettings preparationFish(int z);

class FishSchool {
public:
    static constexpr int kCount = 10;

    // Adds the fish (with their bubbles) to `layer` at their start positions.
    void build(engine::Node* layer, const FishSchoolSettings& settings);
    // One tick: draws a new height and starts a cycle on every idle fish.
    void positionChange();

    engine::Sprite* fish[kCount];
    engine::ParticleSystem* fishBubbles[kCount];
    bool fishActive[kCount];
    float swimHeight;

private:
    void turn(int i);

    double legSeconds = 0;
    std::array<double, kCount> firstWaits{};
};
