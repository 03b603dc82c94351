#include "toolkit/fish_school.h"

#include <cstdlib>

#include "engine/action.h"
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
    const bool flipped = fish->flipX();
    fish->setFlipX(!flipped);
    bubbles->setPosition(flipped ? kFishRoutes[i].bubblesUnflipped : kFishRoutes[i].bubblesFlipped);
}

void FishSchool::build(engine::Node* layer, const FishSchoolSettings& settings) {
    legSeconds = settings.legSeconds;
    firstWaits = settings.firstWaits;
    for (int i = 0; i < kCount; ++i) {
        std::string number = std::to_string(settings.firstNumber + i);
        auto sprite = engine::Sprite::make(settings.images[i]);
        sprite->setName("fish[" + number + "]");
        sprite->setPosition(kTimetable[i].startX, kStartY);
        sprite->setVisible(true);
        fish[i] = layer->addChild(std::move(sprite), settings.z);
        auto bubbles = engine::ParticleSystem::make("p_fish.plist");
        bubbles->setName("fishBubbles[" + number + "]");
        bubbles->setPosition(548, 320);
        fishBubbles[i] = fish[i]->addChild(std::move(bubbles), 0);
        fishActive[i] = false;
    }
}

void FishSchool::positionChange() {
    swimHeight = static_cast<float>(engine::gameRandom() % 260 + 40);
    for (int i = 0; i < kCount; ++i) {
        if (fishActive[i]) continue;
        fishActive[i] = true;
        const FishRoute& route = kFishRoutes[i];
        using namespace engine::act;
        fish[i]->run(sequence(wait(firstWaits[i]), call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                              moveTo(legSeconds, {route.firstX, swimHeight}), wait(kTimetable[i].secondWait),
                              call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                              moveTo(legSeconds, {route.secondX, swimHeight}),
                              call([this, i] { fishActive[i] = false; })));
    }
}
