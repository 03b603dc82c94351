// The fish of a fishing level and the catch. Ten fish swim fixed timetables at
// a height drawn on every 0.2 s tick; every 0.2 s the hook (segment 1) is tested
// against each fish, and a hit pays 2 coins, fills the goal bar and reels the
// fish in to the rod tip and on past the cat before it is put back to swim again.
#include <cstdlib>

#include "engine/runtime.h"
#include "engine/random.h"
#include "scenes/levels/fishing_level.h"
#include "toolkit/animations.h"
#include "toolkit/fish_school.h"
#include "toolkit/my_class.h"

using namespace engine;

namespace {

// The level's timetable of each fish: wait, turn, first leg, wait, turn, second
// leg. Leg durations are entries of the level's swim times; where the fish turn
// and where their bubbles sit are the routes every school shares.
struct SwimCycle {
    double firstWait;
    int firstLeg;
    double secondWait;
    int secondLeg;
};

const SwimCycle kCycles[FishingLevel::kFishCount] = {
    {1, 0, 4, 6}, {2, 1, 5, 2}, {3, 3, 3, 2}, {4, 4, 6, 0}, {1, 8, 8, 5},
    {5, 1, 3, 2}, {3, 7, 1, 0}, {6, 6, 2, 2}, {7, 5, 3, 4}, {4, 1, 5, 2},
};

const Vec2 kCatchWaypoints[] = {{598, 468}, {613, 480}};

}  // namespace

void FishingLevel::positionChange(float) {
    swimHeight = static_cast<float>(engine::gameRandom() % 260 + 40);
    for (int i = 0; i < kFishCount; ++i) {
        if (fishActive[i]) continue;
        fishActive[i] = true;
        const SwimCycle& c = kCycles[i];
        const FishRoute& route = kFishRoutes[i];
        fish[i]->run(
            act::sequence(act::wait(c.firstWait), act::call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                          act::moveTo(swimTimes[c.firstLeg], {route.firstX, swimHeight}), act::wait(c.secondWait),
                          act::call([this, i] { turnFish(i, fish[i], fishBubbles[i]); }),
                          act::moveTo(swimTimes[c.secondLeg], {route.secondX, swimHeight}),
                          act::call([this, i] { fishActive[i] = false; })));
    }
}

void FishingLevel::fishCatcher(float) {
    const Rect hook = lineSegments[1]->boundingBox();
    for (int i = 0; i < kFishCount; ++i) {
        const Rect body = Animations::rectSize(fish[i], 0, -10, -15, 0);
        if (fish[i]->visible() && !catching && !playEnded && lineBusy && hookOut && body.intersects(hook)) catchFish(i);
    }
}

void FishingLevel::catchFish(int i) {
    catching = true;
    caughtIndex = i;
    coinCount += 2;
    MyClass::coins(flyingCoin, coinLabel, coinCount);
    store().setInt("coin", coinCount);
    coinCount = store().getInt("coin", 0);
    audio().playEffect("m_adjust.mp3");
    scoreValue += params.catchStep;
    scoreBar->setPercent(scoreValue);

    fish[i]->stopAllActions();
    hookMarker->stopAllActions();
    stopLine();
    fish[i]->setFlipX(false);

    fish[i]->run(act::sequence(act::wait(0.75), act::moveTo(1.0, rodTip), act::moveTo(0.8, kCatchWaypoints[0]),
                               act::moveTo(0.4, kCatchWaypoints[1]), act::call([this] { releaseStep(); }),
                               act::wait(1.0), act::call([this] { lineResetStep(); })));
    hookMarker->run(act::sequence(act::wait(0.6), act::moveTo(1.0, rodTip)));
    lineSegments[reelIndex]->run(
        act::repeat(kSegmentCount - 1, act::sequence(act::wait(0.03), act::call([this] { reelStep(); }))));
    fish[i]->run(act::sequence(act::wait(2.0), act::rotateBy(0.4, 360)));
}

void FishingLevel::releaseStep() {
    catching = false;
    fishActive[caughtIndex] = false;
    fish[caughtIndex]->setPosition(fishStart[caughtIndex]);
    audio().playEffect("m_sparking.mp3");
    rotateLine(0);
}
