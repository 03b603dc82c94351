// The ten ambient fish of the title screen, the preparation scenes and the
// levels. Every school uses the same routes (where each fish turns and where its
// bubbles sit) and the same swim rule: on each tick a new height is drawn, and
// every idle fish starts a cycle at that height: wait, turn, first leg, wait,
// turn, second leg. The scenes differ only in the settings: the pictures, where
// the fish start and each fish's timetable.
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
    float firstX = 0, secondX = 0;
    engine::Vec2 bubblesUnflipped, bubblesFlipped;
};
extern const std::array<FishRoute, 10> kFishRoutes;

// Turns fish i around: flips or unflips it and moves its bubbles to match;
// it is no longer parked (see park).
void turnFish(int i, engine::Sprite* fish, engine::Node* bubbles);

// One fish's cycle: where it starts, then its waits and legs in seconds.
struct SwimCycle {
    engine::Vec2 start;
    double firstWait = 0;
    double firstLeg = 0;
    double secondWait = 0;
    double secondLeg = 0;
};

struct FishSchoolSettings {
    std::array<std::string, 10> images{};
    int z = 0;
    int firstNumber = 0;  // fish i is named "fish[" firstNumber + i "]"
    std::array<SwimCycle, 10> cycles{};
};

// The timetable of the title and preparation schools: legs of `legSeconds`,
// the given first waits, and the starts and second waits they share.
std::array<SwimCycle, 10> ambientCycles(double legSeconds, const std::array<double, 10>& firstWaits);

class FishSchool {
public:
    static constexpr int kCount = 10;

    // Adds the fish (with their bubbles) to `layer` at their start positions.
    void build(engine::Node* layer, const FishSchoolSettings& settings);
    // One tick: draws a new height and starts a cycle on every idle fish.
    void positionChange();
    // Puts fish i back at its start, idle, so the next tick sends it swimming.
    void release(int i);

    std::array<engine::Sprite*, kCount> fish{};
    std::array<engine::ParticleSystem*, kCount> fishBubbles{};
    std::array<bool, kCount> fishActive{};
    float swimHeight = 0;

private:
    // Fish i waits at an end of its route, outside the design area, until it
    // turns: a wider screen's margin does not show it there.
    void park(int i);

    std::array<SwimCycle, kCount> cycles{};
};
