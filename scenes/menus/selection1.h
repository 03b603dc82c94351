// The level map: two pages of seven stars and a boat marker with a rocking hand.
// The key "level" says how far the player has come and so where the boat waits;
// a touch on the boat sails it to the next star and opens that level. The back
// key turns the page back to the title screen.
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "names/game_names.h"
#include "toolkit/back_key.h"

class Selection1 : public engine::Layer {
public:
    bool build() override;
    const char* className() const override { return names::scene::kLevelMap; }
    void keyReleased(engine::Key key) override;

private:
    // A touch on the boat: it sails to the next star and opens that level, once.
    void sail();
    void markStars();
    void placeMarker(engine::Vec2 at);

    engine::Sprite* pageOneBackground = nullptr;
    engine::Sprite* pageTwoBackground = nullptr;
    engine::MenuItem* boatMarker = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* pageOneStars[7]{};
    engine::Sprite* pageTwoStars[7]{};
    int mapValue = 0;
    bool touchLocked = false;
    BackKeyGuard backKey;
};
