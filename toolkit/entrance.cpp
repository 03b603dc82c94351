/*
 * Runs a three-leg move and a growth side by side; the caller places the popup first, because the
 * travel starts where it stands.
 */
#include "toolkit/entrance.h"

#include "engine/action.h"

void overshootEntrance(engine::Node* popup, double travelSeconds, float overshoot, double settleSeconds) {
    constexpr engine::Vec2 kCentre{548, 320};
    using namespace engine::act;
    popup->setScale(0);
    popup->setVisible(true);
    popup->run(sequence(moveTo(travelSeconds, kCentre), moveTo(0.2, kCentre + engine::Vec2{0, overshoot}),
                        moveTo(settleSeconds, kCentre)));
    popup->run(scaleTo(travelSeconds, 1.0f));
}
