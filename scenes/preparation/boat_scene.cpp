/*
 * Builds the boat scene and carries a design from the list onto the boat. A touch on a design sets
 * busy, then either opens the coin store or starts a flight; landing() ends the flight by dressing
 * the boat, showing the next button and clearing busy, while after a store visit the inherited
 * popup handlers clear it. Buying does not choose: a bought design must be touched again before it
 * flies. The choice is saved by flyChosenDesign at take-off, so leaving through the next button
 * has nothing more to store.
 */
#include "scenes/preparation/boat_scene.h"

#include <string>

#include "bridge/private_message.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/preparation/pointing_hand.h"
#include "shell/scene_registry.h"
#include "toolkit/animations.h"
#include "toolkit/cat_puppet.h"
#include "toolkit/my_class.h"

namespace {
constexpr engine::Vec2 kBoatLanding{548, 440};

// Design button n = k + 1 stands at (248, 660 - 100 n).
engine::Vec2 designSlot(int k) { return {248, 660 - 100.0f * (k + 1)}; }

engine::ParticleSystem* addStoppedParticles(engine::Node* parent, const char* file, const char* name, engine::Vec2 at,
                                            int z) {
    engine::ParticleSystem* added = engine::addNamed(parent, engine::ParticleSystem::make(file), name, at, z);
    // Stopped at once so that no burst plays while the scene opens; doneParticles, for one, is
    // still at (0, 0) until landing() moves it.
    added->stop();
    return added;
}
}  // namespace

bool Play1::build() {
    if (!Layer::build()) return false;
    using namespace engine::act;
    privateMessage(names::word::kCacheSlot3);
    setKeysEnabled(true);
    buildStores();

    engine::Menu* nextMenu = engine::addMenu(this, "nextMenu", 55);
    nextButton = addMenuItem(nextMenu, "c_btn_next.png", "c_btn_next_p.png", "nextButton", {968, 540},
                             [this](engine::MenuItem* item) { MenuCloseCallback(item); });
    // Hidden until landing() shows it, so there is no way on to the rod scene before a design has
    // been chosen.
    nextButton->setVisible(false);
    nextButton->setScale(0.6f);
    nextButton->run(forever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));

    startCoinCollection();
    shownCoins = coinCount;
    readPurchases();
    CatPuppet::build(this, {648, 525});
    buildFish(5);
    schedule(0.2, [this](float dt) { positionChange(dt); });
    sea = Sea::build(this);

    boat = addSprite(this, "p2_boat_1.png", "boat", {548, 360}, 1);
    // Anchored at the middle of its lower edge, the boat rocks about its bottom instead of its
    // centre.
    boat->setAnchor({0.5f, 0});
    boat->run(forever(sequence(rotateTo(1.3, 1), rotateTo(1.3, -1))));
    // A child of the boat, so it rocks with it; its position is in the boat's own space.
    boatTrim = addSprite(boat, "p2_boat_1_1.png", "boatTrim", {213, 85}, 2);

    // The picture given here is only a start: flyChosenDesign puts in the chosen design's before
    // each flight.
    flyingBoat = addSprite(this, "p2_stick_1.png", "flyingBoat", {648, 490}, 2);
    flyingBoat->setVisible(false);
    // Design n = k + 1 is named designButtons[n].
    buildDesignList(7, 1, designSlot);
    listButton->setScale(1.5f);
    // Designs 0 and 1 are free and keep a null tag, so a loop over priceTags has to start at 2.
    // Node names run one lower than the index: priceTags[2] is named "priceTags[1]".
    for (int k = 2; k < catalogue->designCount; ++k) {
        priceTags[k] =
            addSprite(this, priceTagImage(k), "priceTags[" + std::to_string(k - 1) + "]", {293, designSlot(k).y}, 20);
        priceTags[k]->setVisible(false);
    }

    flyingCoin = addSprite(this, "c_coin.png", "flyingCoin", {548, 320}, 51);
    flyingCoin->setVisible(false);
    buildCoinCounter({478, 590});
    coinParticles = addStoppedParticles(this, "p_coin.plist", "coinParticles", {478, 590}, 50);
    doneParticles = addStoppedParticles(this, "p_done.plist", "doneParticles", {0, 0}, 50);
    buildTapInvite();
    return true;
}

// The hand points left at the list button's right edge.
void Play1::buildTapInvite() {
    using namespace engine::act;
    constexpr double kDelay = 1.5;
    tapInvite = addPointingHand(this, "fxTapInvite", {178, 310}, 0.8f);
    tapInvite->run(sequence(wait(kDelay), call([this] { nudge(tapInvite); })));
}

void Play1::openList() {
    if (listOpen || busy) return;
    busy = true;
    // Cancels the waiting step as well as the nudging; if the list is opened within the first 1.5
    // s, the pending call would otherwise bring the hand back.
    tapInvite->stopAllActions();
    tapInvite->setVisible(false);
    engine::audio().playEffect("m_click.mp3");
    for (int k = 0; k < catalogue->designCount; ++k) designButtons[k]->setVisible(true);
    for (int k = 2; k < catalogue->designCount; ++k) priceTags[k]->setVisible(designBought[k] == 0);
    listOpen = true;
    busy = false;
}

void Play1::touchDesign(int k) {
    if (busy) return;
    engine::audio().playEffect("m_click.mp3");
    touchedDesign = k;
    busy = true;
    readPurchases();  // another copy of the game sharing the save may have bought it
    // designBought stays 0 for designs 0 and 1, so it is the free test that lets them through.
    if (!designIsFree(k) && !designIsBought(designBought[k])) {
        openCoinStore(k);
        return;
    }
    flyChosenDesign(k, flyingBoat, designButtons[k]->position(), kBoatLanding, [this] { landing(); });
}

void Play1::landing() {
    // Pictures are numbered from 1: chosenDesign 2 gives p2_boat_3.png for the boat and
    // p2_boat_1_3.png for its trim.
    const std::string n = std::to_string(chosenDesign + 1);
    flyingBoat->setVisible(false);
    boat->setVisible(true);
    doneParticles->setPosition(548, 470);
    sparking();
    Animations::changetexture(boat, "p2_boat_" + n + ".png");
    Animations::changetexture(boatTrim, "p2_boat_1_" + n + ".png");
    nextButton->setVisible(true);
    busy = false;
}

// The landing burst: the effect helpers' sparkle with one of five voices.
void Play1::sparking() { MyClass::Sparking(doneParticles, 5); }

void Play1::coinsSpent(int k) {
    // The coin flies from beside the bought design to the counter.
    flyingCoin->setPosition(98, 300 - 100.0f * (k - 2));
    MyClass::coins(flyingCoin, coinLabel, coinCount);
}

void Play1::MenuCloseCallback(engine::MenuItem*) {
    engine::audio().playEffect("m_click.mp3");
    nextButton->setVisible(false);
    privateMessage(names::word::kShowSlot3);
    // Left set, so the list ignores touches during the one-second fade.
    busy = true;
    replaceScene(names::scene::kRod, engine::Transition::fade(1.0));
}

static SceneRegistration registration(names::scene::kBoat, &engine::makeScene<Play1>);
