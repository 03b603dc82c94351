// The clock and the outcome of a fishing level. Every second the sea sounds,
// the time bar runs down and the level's clock rule may decide: failure when the
// time is up short of the goal, success when the goal is reached in time (also
// on the very tick that ends the time). A win writes the new "level" at once and
// a loss makes the next attempt kinder (kind_difficulty.h). Each outcome brings
// in its popup, whose buttons lead to the level map (writing "level") or replay
// the level; the back key leads home.
#include "bridge/private_message.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/levels/fishing_level.h"
#include "scenes/levels/kind_difficulty.h"
#include "shell/scene_registry.h"
#include "toolkit/my_class.h"

using namespace engine;

void FishingLevel::timer(float) {
    audio().playEffect("m_water.mp3");
    secondsLeft -= 1;
    timeBar->setPercent(timeValue);
    timeValue = static_cast<float>(static_cast<double>(timeValue) - params.timeStep);

    const bool goalReached = scoreValue >= 100;
    if (params.clockRule == ClockRule::Bar) {
        // The bar rule counts only an exact 100 as the goal while time is left.
        if (timeValue == 0) goalReached ? success() : failure();
        else if (timeValue > 0 && scoreValue == 100) success();
    } else {
        if (secondsLeft == 0) goalReached ? success() : failure();
        else if (secondsLeft >= 1 && goalReached) success();
    }
}

void FishingLevel::failure() {
    playEnded = true;
    kind_difficulty::noteLoss(store(), params.number);
    audio().stopAllEffects();
    audio().playEffect("m_failure.mp3");
    outcomeEffects.lost();
    secondsLeft = 0;
    timeValue = 0;
    lineBusy = true;
    hookOut = true;
    run(act::sequence(act::wait(0.5), act::call([this] {
                          lineBusy = true;
                          MyClass::levelComplete(failPopup, doneParticles);
                      }),
                      act::wait(1.0), act::call([this] { lineBusy = true; })));
}

void FishingLevel::success() {
    playEnded = true;
    {
        // The progress is kept the moment the level is won, as its home button
        // would keep it: a replay, the back key or quitting then loses nothing.
        StoreBatch together(store());
        store().setInt(names::key::kLevel, params.successValue);
        kind_difficulty::noteWin(store(), params.number);
        markLevelWon();
    }
    audio().playEffect("m_sparking.mp3");
    outcomeEffects.won();
    hookOut = true;
    timeValue = 0;
    secondsLeft = 0;
    run(act::sequence(act::wait(0.5), act::call([this] { MyClass::levelComplete(winPopup, doneParticles); }),
                      act::wait(0.5), act::call([this] {
                          hookOut = true;
                          lineBusy = true;
                      })));
}

void FishingLevel::levelComplete(MenuItem* sender) {
    audio().stopAllEffects();
    audio().playEffect("m_click.mp3");
    const bool home = sender == failHomeButton || sender == winHomeButton;
    if (home) {
        levelValue = sender == failHomeButton ? params.failureValue : params.successValue;
        // The map stands past this level only once it was won (then replayed
        // and lost): that win is kept, not taken back by the failure value.
        if (store().getInt(names::key::kLevel, -1) == params.successValue) levelValue = params.successValue;
        store().setInt(names::key::kLevel, levelValue);
        replaceScene(names::scene::kLevelMap, Transition::fade(1.0));
    } else {
        replaceScene(className(), Transition::fade(1.0));
    }
    privateMessage(names::word::kShowSlot1);
}

void FishingLevel::keyReleased(Key key) {
    backKey.keyReleased(*this, key, [this] {
        audio().playEffect("m_click.mp3");
        privateMessage(names::word::kShowSlot1);
        cleanup();
        replaceScene(names::scene::kHome, Transition::fade(1.0));
    });
}
