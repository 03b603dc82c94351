/*
 * Sends two tiles round the same span in endless loops, each jumping to `right` in zero seconds
 * after reaching `left`.
 */
#include "toolkit/scrolling_strip.h"

void scrollStrip(engine::Sprite* front, engine::Sprite* back, float left, float right, double firstSeconds,
                 double loopSeconds) {
    using namespace engine::act;
    front->setRepeatsEvery(right - left);
    back->setRepeatsEvery(right - left);
    // Both tiles use the front's height, so the back needs no matching y.
    const float y = front->position().y;
    front->run(sequence(moveTo(firstSeconds, {left, y}),
                        forever(sequence(moveTo(0, {right, y}), moveTo(loopSeconds, {left, y})))));
    back->run(forever(sequence(moveTo(loopSeconds, {left, y}), moveTo(0, {right, y}))));
}
