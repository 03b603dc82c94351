/*
 * Keeps ten fish crossing the screen with one action sequence per fish and cycle. `build` stores
 * the timetable and creates the sprites with their bubbles, so it has to run before the first
 * tick. Each `positionChange` then combines the fixed routes with that timetable and gives idle
 * fish a sequence, whose callbacks turn and park the fish and finally clear the `fishActive` flag
 * the next tick checks. The callbacks hold `this`, so the school must stay at its address while
 * they can still run.
 */
#include "toolkit/fish_school.h"

#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/random.h"

namespace {
constexpr float kLeft = -252, kRight = 1348, kStartY = 320;

// Where fish i of the title and preparation schools starts, and how long it
// waits between its two legs.
struct Timetable {
    float startX;
    double secondWait;
};
constexpr Timetable kTimetable[FishSchool::kCount] = {
    {kLeft, 10},  {kLeft, 5},  {kLeft, 8},   {kLeft, 10},  {kRight, 13},
    {kRight, 15}, {kLeft, 17}, {kRight, 20}, {kRight, 22}, {kLeft, 25},
};
}  // namespace

const std::array<FishRoute, 10> kFishRoutes = {{
    {kRight, kLeft, {-22, 40}, {148, 40}},
    {kRight, kLeft, {-12, 50}, {98, 50}},
    {kLeft, kRight, {188, 60}, {-22, 60}},
    {kRight, kLeft, {-17, 50}, {198, 50}},
    {kRight, kLeft, {-22, 80}, {268, 80}},
    {kRight, kLeft, {-17, 35}, {128, 35}},
    {kRight, kLeft, {-12, 35}, {133, 35}},
    {kRight, kLeft, {-12, 40}, {118, 40}},
    {kLeft, kRight, {148, 40}, {-12, 40}},
    {kLeft, kRight, {168, 60}, {-22, 60}},
}};

void turnFish(int i, engine::Sprite* fish, engine::Node* bubbles) {
    fish->setParked(false);  // it turns to swim in
    // The state before the turn: an unflipped fish 0 becomes flipped here, so its bubbles move to
    // {148, 40}.
    const bool flipped = fish->flipX();
    fish->setFlipX(!flipped);
    bubbles->setPosition(flipped ? kFishRoutes[i].bubblesUnflipped : kFishRoutes[i].bubblesFlipped);
}

std::array<SwimCycle, 10> ambientCycles(double legSeconds, const std::array<double, 10>& firstWaits) {
    std::array<SwimCycle, 10> cycles{};
    for (int i = 0; i < FishSchool::kCount; ++i)
        cycles[i] = {{kTimetable[i].startX, kStartY}, firstWaits[i], legSeconds, kTimetable[i].secondWait, legSeconds};
    return cycles;
}

void FishSchool::build(engine::Node* layer, const FishSchoolSettings& settings) {
    cycles = settings.cycles;
    for (int i = 0; i < kCount; ++i) {
        const std::string number = std::to_string(settings.firstNumber + i);
        fish[i] = engine::addSprite(layer, settings.images[i], "fish[" + number + "]", cycles[i].start, settings.z);
        fish[i]->setVisible(true);
        fish[i]->setParked(true);
        fishBubbles[i] = engine::addNamed(fish[i], engine::ParticleSystem::make("p_fish.plist"),
                                          "fishBubbles[" + number + "]", {548, 320}, 0);
        fishActive[i] = false;
    }
}

void FishSchool::positionChange() {
    // A draw of 300 gives 300 % 260 + 40 = 80. The value is copied into the sequences built below,
    // so a later draw does not bend the course of a fish already under way.
    swimHeight = static_cast<float>(engine::gameRandom() % 260 + 40);
    for (int i = 0; i < kCount; ++i) {
        // A second sequence on a busy fish would compete with the first for its position and flip
        // it out of step.
        if (fishActive[i]) continue;
        fishActive[i] = true;
        const FishRoute& route = kFishRoutes[i];
        const SwimCycle& c = cycles[i];
        using namespace engine::act;
        // The two turns of a cycle cancel out, so the next cycle starts with the same flip.
        fish[i]->run(sequence(wait(c.firstWait), call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                              moveTo(c.firstLeg, {route.firstX, swimHeight}), call([this, i] { park(i); }),
                              wait(c.secondWait), call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                              moveTo(c.secondLeg, {route.secondX, swimHeight}), call([this, i] {
                                  park(i);
                                  fishActive[i] = false;
                              })));
    }
}

void FishSchool::park(int i) { fish[i]->setParked(true); }

void FishSchool::release(int i) {
    park(i);
    fishActive[i] = false;
    fish[i]->setPosition(cycles[i].start);
}
