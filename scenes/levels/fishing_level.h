// A fishing level: the scrolling sea, the boat with the chosen boat, rod and
// hook designs, the cat, a line of 30 segments, ten fish on timetables, the
// catch-goal and time bars and two end-of-level popups. One class serves all
// nine levels; `Level<n>` binds it to the parameter set of level n.
//
// The code is split by job: fishing_level.cpp builds the scene, casting.cpp
// casts and reels, catching.cpp swims and catches the fish, outcome.cpp runs
// the clock, the popups and the back key; cast_hint.cpp shows a new player
// where to tap.
#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "scenes/levels/catch_effects.h"
#include "scenes/levels/level_table.h"
#include "scenes/levels/outcome_effects.h"
#include "toolkit/back_key.h"
#include "toolkit/cat_puppet.h"
#include "toolkit/fish_school.h"

class FishingLevel : public engine::Layer {
public:
    static constexpr int kFishCount = 10;
    static constexpr int kSegmentCount = 30;

    explicit FishingLevel(const LevelParams& table);
    bool build() override;
    const char* className() const override { return params.className; }
    void keyReleased(engine::Key key) override;

    // Interval callbacks.
    void positionChange(float elapsed);
    void fishCatcher(float elapsed);
    void timer(float elapsed);
    // Callback of the four popup buttons.
    void levelComplete(engine::MenuItem* sender);

private:
    // Building (fishing_level.cpp).
    void buildPopup(engine::Sprite*& popup, const char* image, const char* name, engine::MenuItem*& homeButton,
                    engine::MenuItem*& replayButton, const char* prefix);
    void buildSea();
    void buildFish();  // catching.cpp
    void buildBoat();
    void buildLine();
    void buildBars();

    // Casting and reeling (casting.cpp).
    bool touchBegan(engine::Vec2 point);
    void castStep();
    void launchStep();
    void freezeStep();
    void retrieveStep();
    void reelStep();
    void straightenStep();
    // Ends a cast, and a catch one second after the caught fish is released.
    void lineResetStep();
    void stopLine();
    void rotateLine(float degrees);
    // Clears lineBusy and hookOut unless play has ended, so no reset reopens
    // casting behind a popup.
    void reopenCasting();

    // Fish and catching (catching.cpp).
    void catchFish(int i);
    void releaseStep();

    // First-time help (cast_hint.cpp).
    void buildCastHint();
    void dismissCastHint();
    void markLevelWon();

    // Clock and outcome (outcome.cpp).
    void failure();
    void success();

    // The level table's row, and the level as this attempt plays it (kinder
    // after losses, kind_difficulty.h).
    const LevelParams& table;
    LevelParams params;

    engine::Vec2 rodTip{393, 565};
    engine::Vec2 castTarget{0, 0};
    double castAngle = 0;
    bool lineBusy = false;
    bool hookOut = false;
    bool catching = false;
    int caughtIndex = 0;
    int launchIndex = 0;
    int reelIndex = kSegmentCount - 1;
    float scoreValue = 0;
    float timeValue = 100;
    int secondsLeft = 0;
    int coinCount = 0;
    std::array<int, 12> swimTimes{};
    int levelValue = 0;
    BackKeyGuard backKey;
    // Set once the clock has decided the level: from then on no catch counts
    // and casting stays closed.
    bool playEnded = false;

    // The fish, their bubbles, fishActive, swimHeight and the start positions.
    FishSchool school;
    std::array<engine::Sprite*, kSegmentCount> lineSegments{};
    engine::Sprite* hookMarker = nullptr;
    engine::Sprite* hookDesign = nullptr;
    engine::Sprite* reelCircle = nullptr;
    engine::Sprite* boat = nullptr;
    engine::Sprite* boatTrim = nullptr;
    engine::Sprite* rod = nullptr;
    CatPuppet cat;
    engine::ProgressBar* scoreBar = nullptr;
    engine::ProgressBar* timeBar = nullptr;
    engine::Sprite* flyingCoin = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::TextLabel* coinLabel = nullptr;
    engine::ParticleSystem* doneParticles = nullptr;
    engine::Sprite* failPopup = nullptr;
    engine::MenuItem* failHomeButton = nullptr;
    engine::MenuItem* failReplayButton = nullptr;
    engine::Sprite* winPopup = nullptr;
    engine::MenuItem* winHomeButton = nullptr;
    engine::MenuItem* winReplayButton = nullptr;
    engine::Sprite* castHint = nullptr;  // the first-time hand, while it is up
    CatchEffects effects;
    OutcomeEffects outcomeEffects;
};

// Level n (1 to 9), the scene class "Play" (n + 1).
template <int N>
class Level final : public FishingLevel {
    static_assert(N >= 1 && N <= static_cast<int>(kLevelTable.size()));

public:
    Level() : FishingLevel(kLevelTable[N - 1]) {}
};
