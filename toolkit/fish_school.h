// The ten ambient fish shared by the title screen, the preparation scenes and
// the levels. Every school uses the same routes: where each fish turns and where
// its bubbles sit, and the same turn rule. FishSchool is the whole school of the
// title and preparation scenes: each fish swims a fixed timetable (wait, turn,
// leg, wait, turn, leg) at the random height drawn at the tick on which its
// cycle starts; the scenes differ only in the settings.
#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"

// Fish i's turning points and its bubble point (in the fish's own space) while
// it is not flipped and while it is flipped.
struct FishRoute {
    float firstX, secondX;
    engine::Vec2 bubblesUnflipped, bubblesFlipped;
};
extern const std::array<FishRoute, 10> kFishRoutes;

// Turns fish i around: flips or unflips it and moves its bubbles to match.
void turnFish(int i, engine::Sprite* fish, engine::Node* bubbles);

struct FishSchoolSettings {
    std::array<std::string, 10> images;
    int z;
    double legSeconds;
    std::array<double, 10> firstWaits;  // the wait before each fish's first leg
    int firstNumber;                    // fish i is named "fish[" firstNumber + i "]"
};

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
    double legSeconds = 0;
    std::array<double, kCount> firstWaits{};
};
