// The fish of a fishing level and the catch. Ten fish swim the level's
// timetables in the shared fish school; every 0.2 s the hook (segment 1) is tested
// against each fish, and a hit pays 2 coins, fills the goal bar and reels the
// fish in to the rod tip and on past the cat before it is put back to swim again.
#include <string>

#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/levels/fishing_level.h"
#include "toolkit/animations.h"
#include "toolkit/coin_wallet.h"
#include "toolkit/fish_school.h"
#include "toolkit/my_class.h"

using namespace engine;

namespace {

constexpr float kLeft = -152, kRight = 1248;

const Vec2 kCatchWaypoints[] = {{598, 468}, {613, 480}};

}  // namespace

// The school of level 1 to 9: "p12_fish_" n ".png" named fish[0] to fish[9].
// Each fish's timetable: where it starts, its first wait, its first leg, its
// second wait and its second leg, the legs given as entries of the level's
// swim times.
void FishingLevel::buildFish() {
    FishSchoolSettings s{};
    s.z = 5;
    s.firstNumber = 0;
    for (int i = 0; i < kFishCount; ++i) s.images[i] = "p12_fish_" + std::to_string(i + 1) + ".png";
    const auto leg = [this](int k) { return static_cast<double>(swimTimes[k]); };
    s.cycles = {{
        {{kLeft, 320}, 1, leg(0), 4, leg(6)},
        {{kLeft, 320}, 2, leg(1), 5, leg(2)},
        {{kLeft, 220}, 3, leg(3), 3, leg(2)},
        {{kLeft, 320}, 4, leg(4), 6, leg(0)},
        {{kRight, 320}, 1, leg(8), 8, leg(5)},
        {{kRight, 320}, 5, leg(1), 3, leg(2)},
        {{kLeft, 320}, 3, leg(7), 1, leg(0)},
        {{kRight, 320}, 6, leg(6), 2, leg(2)},
        {{kRight, 320}, 7, leg(5), 3, leg(4)},
        {{kLeft, 320}, 4, leg(1), 5, leg(2)},
    }};
    school.build(this, s);
}

void FishingLevel::positionChange(float) { school.positionChange(); }

void FishingLevel::fishCatcher(float) {
    const Rect hook = lineSegments[1]->boundingBox();
    const auto& fish = school.fish;
    for (int i = 0; i < kFishCount; ++i) {
        const Rect body = Animations::rectSize(fish[i], 0, -10, -15, 0);
        if (fish[i]->visible() && !catching && !playEnded && lineBusy && hookOut && body.intersects(hook)) catchFish(i);
    }
}

void FishingLevel::catchFish(int i) {
    Sprite* caught = school.fish[i];
    catching = true;
    caughtIndex = i;
    coinCount =
        coinsAfterGain(store().getInt(names::key::kCoin, 0), 2);  // as another copy of the game may have left it
    MyClass::coins(flyingCoin, coinLabel, coinCount);
    store().setInt(names::key::kCoin, coinCount);
    coinCount = store().getInt(names::key::kCoin, 0);
    audio().playEffect("m_adjust.mp3");
    scoreValue += params.catchStep;
    scoreBar->setPercent(scoreValue);
    effects.bite(caught, coinCount, scoreValue);

    caught->stopAllActions();
    hookMarker->stopAllActions();
    stopLine();
    caught->setFlipX(false);

    caught->run(act::sequence(act::wait(0.75), act::moveTo(1.0, rodTip), act::moveTo(0.8, kCatchWaypoints[0]),
                              act::moveTo(0.4, kCatchWaypoints[1]), act::call([this] { releaseStep(); }),
                              act::wait(1.0), act::call([this] { lineResetStep(); })));
    hookMarker->run(act::sequence(act::wait(0.6), act::moveTo(1.0, rodTip)));
    lineSegments[reelIndex]->run(
        act::repeat(kSegmentCount - 1, act::sequence(act::wait(0.03), act::call([this] { reelStep(); }))));
    caught->run(act::sequence(act::wait(2.0), act::rotateBy(0.4, 360)));
}

void FishingLevel::releaseStep() {
    catching = false;
    school.release(caughtIndex);
    effects.released();
    audio().playEffect("m_sparking.mp3");
    rotateLine(0);
}
