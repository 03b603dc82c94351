// First-time help in level 1. In a save where no level has been won yet, a
// hand appears over the water 3 s after the level opens unless the player has
// cast by then, and bobs to show where to tap. It is a plain picture (it takes
// no touches) and goes away with the first cast. Winning any level marks the
// save, and the hand never shows again.
#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/levels/fishing_level.h"

using namespace engine;

namespace {
constexpr double kHintDelay = 3.0;
// The fingertip rests on the water in front of the boat.
constexpr Vec2 kHintAt{548, 200};
// c_hand.png points up, turned 16 degrees clockwise, with its fingertip at
// (100, 274) from the top-left of its 220 x 440 picture (the map's hand stands
// beside the boat); here it is anchored at the fingertip and turned to point
// straight down.
constexpr Vec2 kFingertip{100.0f / 220, 1 - 274.0f / 440};
constexpr float kPointDown = 180 - 16;
const char* kWonKey = "levelWon";
}  // namespace

void FishingLevel::buildCastHint() {
    // Saves from before the mark: a map that has moved on means a level was won.
    const bool won = store().getBool(kWonKey) || store().getInt(names::key::kLevel) != 0;
    if (params.number != 1 || won) return;
    auto hand = Sprite::make("c_hand.png");
    hand->setName("castHint");
    hand->setAnchor(kFingertip);
    hand->setRotation(kPointDown);
    hand->setPosition(kHintAt);
    hand->setVisible(false);
    castHint = addChild(std::move(hand), 60);
    castHint->run(act::sequence(
        act::wait(kHintDelay), act::call([this] {
            castHint->setVisible(true);
            castHint->run(act::forever(act::sequence(act::moveBy(0.4, {0, 24}), act::moveBy(0.4, {0, -24}))));
        })));
}

void FishingLevel::dismissCastHint() {
    if (!castHint) return;
    castHint->removeFromParent();
    castHint = nullptr;
}

void FishingLevel::markLevelWon() { store().setBool(kWonKey, true); }
