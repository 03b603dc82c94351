// Casting and reeling. A tap on the water rocks the boat, the rod and the cat's
// arm; 0.6 s later the 30 line segments leave the rod tip one after another
// toward the tap and all freeze when segment 1 (carrying the hook) arrives, which
// strings them out along the line. The invisible hook marker makes the same
// flight and paces the retrieve: a pause, the reel-in, straightening, reset.
#include <cmath>

#include "engine/runtime.h"
#include "scenes/levels/fishing_level.h"

using namespace engine;

namespace {
// 180 / 3.14: the cast angle is computed with this rounded factor, so a cast
// straight down leans a little past the vertical.
constexpr double kDegreesPerRadian = 57.324840764331206;
// Segment 1, which carries the hook, leaves 0.03 s after the cast step and
// flies for 0.8 s.
constexpr double kHookFlight = 0.83;
}  // namespace

bool FishingLevel::touchBegan(Vec2 p) {
    if (lineBusy) return true;
    if (!(p.x > 88 && p.x < 1008) || !(p.y > 60 && p.y < 420)) return true;
    if (hookOut) return true;

    lineBusy = true;
    hookOut = true;
    castTarget = p;
    dismissCastHint();
    boat->run(act::sequence(act::rotateTo(0.2, 5), act::rotateTo(0.2, -3), act::rotateTo(0.2, 0),
                            act::call([this] { castStep(); })));
    reelCircle->run(
        act::sequence(act::moveTo(0.2, rodTip + Vec2{23, 0}), act::moveTo(0.1, rodTip + params.reelCastOffset)));
    for (Sprite* segment : lineSegments)
        segment->run(act::sequence(act::moveTo(0.2, rodTip + params.linePullBack), act::moveTo(0.1, rodTip)));
    cat.catArmRight->run(act::sequence(act::rotateTo(0.2, -15), act::rotateTo(0.2, 15), act::rotateTo(0.2, 0)));
    rod->run(act::sequence(act::rotateTo(0.2, 2), act::rotateTo(0.2, -2), act::rotateTo(0.2, 0)));
    return true;
}

void FishingLevel::castStep() {
    const float dx = castTarget.x - rodTip.x;
    const float dy = castTarget.y - rodTip.y;
    castAngle = std::atan2(dx, dy) * kDegreesPerRadian + 180;

    lineSegments[launchIndex]->run(
        act::repeat(kSegmentCount - 1, act::sequence(act::wait(0.03), act::call([this] { launchStep(); }))));
    hookMarker->run(act::sequence(act::wait(0.03), act::moveTo(0.8, castTarget), act::wait(0.1),
                                  act::call([this] { retrieveStep(); })));
    rotateLine(static_cast<float>(castAngle));
    audio().playEffect("m_stick.mp3");
    effects.cast(rodTip, castTarget, kHookFlight);
}

void FishingLevel::launchStep() {
    launchIndex += 1;
    lineSegments[launchIndex]->run(act::sequence(act::moveTo(0.8, castTarget), act::call([this] { freezeStep(); })));
}

void FishingLevel::freezeStep() { stopLine(); }

void FishingLevel::retrieveStep() {
    hookOut = false;  // the catch window closes at once
    effects.lineBack();
    hookMarker->run(act::sequence(act::wait(0.6), act::moveTo(0.7, rodTip), act::wait(0.2),
                                  act::call([this] { straightenStep(); }), act::wait(0.5),
                                  act::call([this] { lineResetStep(); })));
    lineSegments[reelIndex]->run(
        act::repeat(kSegmentCount - 1, act::sequence(act::wait(0.02), act::call([this] { reelStep(); }))));
}

void FishingLevel::reelStep() {
    // Two reel-ins can only overlap when a catch comes before the cast step has
    // sent the line out; never step past the first segment.
    if (reelIndex <= 0) return;
    reelIndex -= 1;
    lineSegments[reelIndex]->run(act::moveTo(0.7, rodTip));
}

void FishingLevel::straightenStep() { rotateLine(0); }

void FishingLevel::lineResetStep() {
    reopenCasting();
    launchIndex = 0;
    reelIndex = kSegmentCount - 1;
}

void FishingLevel::stopLine() {
    for (Sprite* segment : lineSegments) segment->stopAllActions();
}

// Every segment and the marker turn together.
void FishingLevel::rotateLine(float degrees) {
    for (Sprite* segment : lineSegments) segment->run(act::rotateTo(0.2, degrees));
    hookMarker->run(act::rotateTo(0.2, degrees));
}

void FishingLevel::reopenCasting() {
    if (playEnded) return;
    lineBusy = false;
    hookOut = false;
}
