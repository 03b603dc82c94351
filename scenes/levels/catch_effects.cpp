// The catch's feedback nodes and their actions.
#include "scenes/levels/catch_effects.h"

#include <string>

#include "engine/action.h"
#include "engine/node_building.h"

using namespace engine;

namespace {

// Where the front water's surface lies, and where the counter sits: under the
// goal bar, clear of the rod, the boat and the hook's way.
constexpr float kSurface = 397;
// The "+2" of a catch flies to this same point, so moving the counter moves the end of that flight
// too.
constexpr Vec2 kCounterAt{120, 478};
// The counter picture's number sits 25 right of its centre and 2 lower.
constexpr Vec2 kCounterLabelOffset{25, -2};
const char* kLabelFont = "f_DalelandsUncialCondensed.otf";
// Above the fish, the line and the bars; under the popups.
constexpr int kEffectsZ = 60;

// Where the straight line from the rod tip to the target crosses the surface.
Vec2 lineAtSurface(Vec2 rodTip, Vec2 target) {
    // A target at or above the surface comes back unchanged, and so does one level with or above
    // the rod tip, which also keeps the division below from a zero height. Otherwise t is the
    // share of the way down at which the line meets the surface: from {393, 565} to {593, 229}, t
    // = 168 / 336 = 0.5, giving {493, 397}.
    if (target.y >= kSurface || rodTip.y <= target.y) return target;
    const float t = (rodTip.y - kSurface) / (rodTip.y - target.y);
    return {rodTip.x + (target.x - rodTip.x) * t, kSurface};
}

Sprite* hiddenSprite(Node* parent, const char* image, const std::string& name, int z) {
    Sprite* s = addSprite(parent, image, name, {0, 0}, z);
    s->setVisible(false);
    return s;
}

}  // namespace

// Must run before the other methods, which use these nodes without checking for null.
void CatchEffects::build(Node* level, int coins, Vec2 scoreBarAt, Vec2 timeBarAt) {
    for (Vec2 at : {scoreBarAt, timeBarAt}) {
        // Layer 9 puts the track just under the level's bars at 10; the bars' own corner, moved
        // out by 2, leaves a dark edge showing.
        Sprite* track = addSprite(level, "c_bar_track.png", "fxBarTrack", at - Vec2{2, 2}, 9);
        track->setAnchor({0, 0});
    }
    ring_ = hiddenSprite(level, "p2_ring.png", "fxRing", kEffectsZ);
    splash_ = hiddenSprite(level, "p2_splash.png", "fxSplash", kEffectsZ);
    splash_->setAnchor({0.5f, 0.15f});
    float_ = hiddenSprite(level, "p2_float.png", "fxFloat", 13);
    plusTwo_ = hiddenSprite(level, "p2_plus_two.png", "fxPlusTwo", kEffectsZ + 1);

    counter_ = addSprite(level, "c_coin_menu.png", "fxCoinCounter", kCounterAt, kEffectsZ);
    const Size box = counter_->contentSize();
    // As a child of the counter the label is placed from the picture's bottom-left corner, hence
    // the half sizes, and it grows along when the counter bumps.
    counterLabel_ = addNamed(counter_, TextLabel::make(std::to_string(coins), kLabelFont, 32), "fxCoinCounterLabel",
                             Vec2{box.width / 2, box.height / 2} + kCounterLabelOffset, 1);
    counterLabel_->setColor({0, 0, 0});

    // Layer 11 lies between the goal bar at 10 and its frame at 12.
    goalPulse_ = addNamed(level, ProgressBar::make("c_bar.png"), "fxGoalPulse", {0, 0}, 11);
    goalPulse_->setChangeRate({1, 0});
    goalPulse_->setMidpoint({0, 0.1f});
    // Anchored at the middle of its left edge, the pulse grows equally up and down. The bar itself
    // is placed by its bottom-left corner, so half the height is added to make the two coincide.
    goalPulse_->setAnchor({0, 0.5f});
    goalPulse_->setPosition(scoreBarAt + Vec2{0, goalPulse_->contentSize().height / 2});
    goalPulse_->setVisible(false);
}

void CatchEffects::cast(Vec2 rodTip, Vec2 target, double flightSeconds) {
    const Vec2 floatAt = lineAtSurface(rodTip, target);
    landingDue_ = true;
    // The wait for the landing runs on the ring, so bite() can cancel the whole landing by
    // stopping the ring's actions.
    ring_->run(
        act::sequence(act::wait(flightSeconds), act::call([this, target, floatAt] {
                          landingDue_ = false;
                          ring_->setPosition(target);
                          // The last landing left the ring large and faded out, so scale and
                          // opacity start over each time.
                          ring_->setScale(0.3f);
                          ring_->setOpacity(230);
                          ring_->setVisible(true);
                          ring_->run(act::scaleTo(0.7, 1.4f));
                          ring_->run(act::sequence(act::fadeOut(0.7), act::call([this] { ring_->setVisible(false); })));
                          splash_->setPosition(target);
                          splash_->setScale(0.2f);
                          splash_->setOpacity(255);
                          splash_->setVisible(true);
                          splash_->run(act::sequence(act::scaleTo(0.15, 1.1f), act::scaleTo(0.1, 1.0f)));
                          splash_->run(act::sequence(act::wait(0.15), act::fadeOut(0.3),
                                                     act::call([this] { splash_->setVisible(false); })));
                          float_->setPosition(floatAt);
                          float_->setOpacity(255);
                          float_->setVisible(true);
                          // The two moves cancel out, so the bobbing float never drifts; it goes
                          // on until lineBack() or bite() stops it.
                          float_->run(act::forever(act::sequence(act::moveBy(0.5, {0, -3}), act::moveBy(0.5, {0, 3}))));
                      })));
}

void CatchEffects::lineBack() {
    float_->run(act::sequence(act::wait(0.2), act::call([this] {
                                  float_->stopAllActions();
                                  float_->setVisible(false);
                              })));
}

void CatchEffects::bite(Sprite* fish, int coins, float percent) {
    if (landingDue_) ring_->stopAllActions();  // a fish met on the way down: the hook never lands
    landingDue_ = false;
    if (float_->visible()) {
        // Ends the bobbing, and also a hiding that lineBack() may still have pending.
        float_->stopAllActions();
        float_->run(act::sequence(act::moveBy(0.08, {0, -14}), act::moveBy(0.12, {0, 14}), act::moveBy(0.08, {0, -10}),
                                  act::moveBy(0.12, {0, 10}), act::fadeOut(0.25),
                                  act::call([this] { float_->setVisible(false); })));
    }

    // Gives a fish still held its own picture back before caught_ is overwritten; does nothing
    // when none is held.
    released();
    caught_ = fish;
    Sprite* standIn = standInFor(fish);
    standIn->setRotation(0);
    standIn->setVisible(true);
    standIn->run(act::forever(act::sequence(act::rotateTo(0.09, 12), act::rotateTo(0.09, -12))));
    fish->setOwnPictureHidden(true);

    // Cuts short an earlier "+2" still in flight. Its counter update is lost with it, but the new
    // balance replaces that number anyway.
    plusTwo_->stopAllActions();
    plusTwo_->setPosition(fish->position() + Vec2{0, 50});
    plusTwo_->setScale(0);
    plusTwo_->setVisible(true);
    plusTwo_->run(
        act::sequence(act::scaleTo(0.15, 1.25f), act::scaleTo(0.1, 1.0f), act::wait(0.35), act::scaleTo(0.45, 0.45f)));
    // Runs beside the scaling above: the pop and hold take 0.15 + 0.1 + 0.35 = 0.6 s, so the
    // flight starts just as the shrinking does and both last 0.45 s. The counter shows the new
    // balance only on arrival.
    plusTwo_->run(act::sequence(act::wait(0.6), act::moveTo(0.45, kCounterAt), act::call([this, coins] {
                                    plusTwo_->setVisible(false);
                                    counterLabel_->setText(std::to_string(coins));
                                    counter_->run(act::sequence(act::scaleTo(0.08, 1.3f), act::scaleTo(0.2, 1.0f)));
                                })));
    goalFilled(percent);
}

void CatchEffects::released() {
    // Calling this with no fish on the hook is harmless.
    if (!caught_) return;
    caught_->setOwnPictureHidden(false);
    Sprite* standIn = standInFor(caught_);
    standIn->stopAllActions();
    standIn->setVisible(false);
    caught_ = nullptr;
}

Sprite* CatchEffects::standInFor(Sprite* fish) {
    for (auto& [f, standIn] : standIns_)
        if (f == fish) return standIn;
    const Size size = fish->contentSize();
    Sprite* standIn = addSprite(fish, fish->image(), "fxWiggle", {size.width / 2, size.height / 2}, 0);
    standIns_.emplace_back(fish, standIn);
    return standIn;
}

void CatchEffects::goalFilled(float percent) {
    // Without this, the hiding step of a pulse still running would cut off the new one.
    goalPulse_->stopAllActions();
    goalPulse_->setPercent(percent);
    goalPulse_->setScale(1);
    goalPulse_->setOpacity(200);
    goalPulse_->setVisible(true);
    // Hardly wider but nearly twice as tall, while the fade beside it takes the same 0.45 s.
    goalPulse_->run(act::scaleTo(0.45, 1.02f, 1.9f));
    goalPulse_->run(act::sequence(act::fadeOut(0.45), act::call([this] { goalPulse_->setVisible(false); })));
}
