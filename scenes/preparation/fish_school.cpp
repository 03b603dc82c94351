/*
 * Moves ten fish between two x positions, each on its own chain of timed actions. build must come
 * first, since it creates the nodes and clears the active flags that positionChange reads.
 * positionChange starts a chain on idle fish, and the chain's last step marks its fish idle again.
 * The actions hold a pointer to the school, so it must stay in place while they run.
 */
#include "scenes/preparation/fish_school.h"

#include <cstdlib>

#include "engine/action.h"

namespace {
struct Timetable {
    float startX;
    double secondWait;
    float firstTurnX, secondTurnX;
    engine::Vec2 bubblesFacing;   // bubble point while the fish is not flipped
    engine::Vec2 bubblesFlipped;  // bubble point while it is flipped
};

constexpr float kLeft = -252, kRight = 1348, kStartY = 320;

constexpr Timetable kTimetable[FishSchool::kCount] = {
    {kLeft, 10, kRight, kLeft, {-22, 40}, {148, 40}},  {kLeft, 5, kRight, kLeft, {-12, 50}, {98, 50}},
    {kLeft, 8, kLeft, kRight, {188, 60}, {-22, 60}},   {kLeft, 10, kRight, kLeft, {-17, 50}, {198, 50}},
    {kRight, 13, kRight, kLeft, {-22, 80}, {268, 80}}, {kRight, 15, kRight, kLeft, {-17, 35}, {128, 35}},
    {kLeft, 17, kRight, kLeft, {-12, 35}, {133, 35}},  {kRight, 20, kRight, kLeft, {-12, 40}, {118, 40}},
    {kRight, 22, kLeft, kRight, {148, 40}, {-12, 40}}, {kLeft, 25, kLeft, kRight, {168, 60}, {-22, 60}},
};
}  // namespace

FishSchoolSettings preparationFish(int z) {
    FishSchoolSettings s{};
    for (int i = 0; i < FishSchool::kCount; ++i) s.images[i] = "p12_fish_" + std::to_string(i + 1) + ".png";
    s.z = z;
    s.legSeconds = 15;
    s.firstWaits = {1, 3, 8, 20, 13, 30, 18, 40, 21, 30};
    s.firstNumber = 1;
    return s;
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
    // Gives 40 to 299. A chain copies the height when it is made, so both its legs use it, and all
    // ten fish share one height on the first tick.
    swimHeight = static_cast<float>(std::rand() % 260 + 40);
    for (int i = 0; i < kCount; ++i) {
        if (fishActive[i]) continue;
        fishActive[i] = true;
        const Timetable& t = kTimetable[i];
        using namespace engine::act;
        // With the settings of preparationFish, fish 0 takes 1 + 15 + 10 + 15 = 41 s per cycle.
        // Nothing resets its position, so the next cycle starts where this one ended.
        fish[i]->run(sequence(wait(firstWaits[i]), call([this, i] { turn(i); }),
                              moveTo(legSeconds, {t.firstTurnX, swimHeight}), wait(t.secondWait),
                              call([this, i] { turn(i); }), moveTo(legSeconds, {t.secondTurnX, swimHeight}),
                              call([this, i] { fishActive[i] = false; })));
    }
}

void FishSchool::turn(int i) {
    // flipped is the state before the turn, so true means the fish is now unflipped and takes
    // bubblesFacing. Two turns per cycle bring the flip back to where it started.
    bool flipped = fish[i]->flipX();
    fish[i]->setFlipX(!flipped);
    fishBubbles[i]->setPosition(flipped ? kTimetable[i].bubblesFacing : kTimetable[i].bubblesFlipped);
}
