#include "scenes/preparation/pointing_hand.h"

#include "engine/action.h"
#include "engine/node_building.h"

// c_hand.png points up, turned 16 degrees clockwise, with its fingertip at
// (100, 274) from the top-left of its 220 x 440 picture.
engine::Sprite* addPointingHand(engine::Node* parent, const std::string& name, engine::Vec2 fingertip, float scale) {
    engine::Sprite* hand = engine::addSprite(parent, "c_hand.png", name, fingertip, 60);
    hand->setAnchor({100.0f / 220, 1 - 274.0f / 440});
    hand->setRotation(-90 - 16);
    hand->setScale(scale);
    hand->setVisible(false);
    return hand;
}

void nudge(engine::Sprite* hand) {
    using namespace engine::act;
    hand->setVisible(true);
    hand->run(forever(sequence(moveBy(0.4, {22, 0}), moveBy(0.4, {-22, 0}))));
}
