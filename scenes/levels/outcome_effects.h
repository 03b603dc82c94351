// The outcome's feedback, drawn by nodes of its own beside the level's: either
// popup comes in over a shade that dims the level behind it; on a win a burst
// of light turns slowly behind the popup, its three stars pop in one by one
// and confetti falls over it; on a loss the cat's face turns sad and a tear
// rolls down.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "toolkit/cat_puppet.h"

class OutcomeEffects {
public:
    void build(engine::Node* level, engine::Sprite* winPopup, const CatPuppet& cat);
    // The level was decided now; its popup comes in over the next 1.8 s.
    void won();
    void lost();

private:
    void dimTheLevel();

    engine::Sprite* shade_ = nullptr;
    engine::Sprite* burst_ = nullptr;
    std::vector<engine::Sprite*> stars_;
    std::vector<engine::Sprite*> confetti_;
    engine::Sprite* sadFace_ = nullptr;
    engine::Sprite* tear_ = nullptr;
};
