// The catch's feedback, drawn by nodes of its own beside the level's, so that
// every node the level is made of keeps its place, picture and timing: a
// splash and a ring where the hook lands and a float where the line enters the
// water; when a fish bites, the float dips, the fish wiggles on its way up (a
// stand-in draws it; the fish itself moves as ever) and a "+2" pops at it and
// flies into a coin counter that bumps; the goal bar pulses as it fills; and a
// dark track lies under each bar, so an empty bar reads as empty.
#pragma once

#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

class CatchEffects {
public:
    // `coins` is the balance the counter shows first; the bars' bottom-left corners.
    void build(engine::Node* level, int coins, engine::Vec2 scoreBarAt, engine::Vec2 timeBarAt);

    // The hook leaves the rod tip for `target` and lands there in `flightSeconds`.
    void cast(engine::Vec2 rodTip, engine::Vec2 target, double flightSeconds);
    // The line is reeled in without a catch.
    void lineBack();
    // A fish bit: the balance is now `coins` and the goal bar shows `percent`.
    void bite(engine::Sprite* fish, int coins, float percent);
    // The caught fish is let go to swim again.
    void released();

private:
    void goalFilled(float percent);
    engine::Sprite* standInFor(engine::Sprite* fish);

    bool landingDue_ = false;  // a cast is in the air
    engine::Sprite* ring_ = nullptr;
    engine::Sprite* splash_ = nullptr;
    engine::Sprite* float_ = nullptr;
    engine::Sprite* plusTwo_ = nullptr;
    engine::Sprite* counter_ = nullptr;
    engine::TextLabel* counterLabel_ = nullptr;
    engine::ProgressBar* goalPulse_ = nullptr;
    // Each fish caught so far and the child that stands in for its picture
    // while it is on the hook; the one on the hook now, if any.
    std::vector<std::pair<engine::Sprite*, engine::Sprite*>> standIns_;
    engine::Sprite* caught_ = nullptr;
};
