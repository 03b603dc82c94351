/*
 * Runs the rod and hook scenes from one body of code, steered by the GearCatalogue given to the
 * constructor. The list tab opens the first page, the arrows turn pages, and a touched design
 * either flies to the display or opens the coin store. busy is the shared gate: touchDesign sets
 * it, and choiceEnd or the inherited store handlers clear it, so a second design cannot be touched
 * meanwhile. The next button first appears in choiceEnd and does not wait for busy.
 */
#include "scenes/preparation/gear_scene.h"

#include <algorithm>
#include <string>

#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/scene_registry.h"
#include "toolkit/animations.h"
#include "toolkit/my_class.h"

namespace {
constexpr int kPageSize = 4;
constexpr engine::Vec2 kDisplay{548, 320};

// Design k sits in slot k mod 4 of its page, in one column.
engine::Vec2 designSlot(int k) {
    constexpr float kSlotY[kPageSize] = {500, 380, 260, 140};
    // Design 5 has 5 mod 4 = 1 and so stands at y 380, the same place as designs 1 and 9. Two
    // pages must therefore not stay visible together.
    return {248, kSlotY[k % kPageSize]};
}

}  // namespace

bool GearScene::build() {
    if (!Layer::build()) return false;
    using namespace engine::act;
    setKeysEnabled(true);
    buildStores();

    engine::Menu* menu = engine::addMenu(this, "gearMenu", 25);
    auto addButton = [&](const char* image, const char* name, engine::Vec2 at) {
        engine::MenuItem* item =
            addMenuItem(menu, image, image, name, at, [this](engine::MenuItem* s) { MenuCloseCallback(s); });
        item->setVisible(false);
        return item;
    };
    nextButton = addButton("c_btn_next.png", "nextButton", {998, 540});
    nextButton->setScale(0.5f);
    nextButton->run(forever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));
    upButton = addButton("p3_btn_up.png", "upButton", {248, 580});
    MyClass::ScaleTo(upButton);
    downButton = addButton("p3_btn_down.png", "downButton", {248, 60});
    MyClass::ScaleTo(downButton);

    startCoinCollection();
    readPurchases();
    sea = Sea::build(this);
    buildFish(3);

    // The display starts with design 0 whatever the save holds; the saved choice appears only on
    // the list tab.
    const std::string firstDesign = designImage(*catalogue, 0);
    shownDesign = addSprite(this, firstDesign, gear->shownName, kDisplay, 3);
    flyingDesign = addSprite(this, firstDesign, gear->flyingName, gear->flyingStart, 3);
    // Scaled to nothing instead of hidden; flyChosenDesign grows it on the way to the display.
    flyingDesign->setScale(0);
    buildDesignList(4, 0, designSlot);
    for (int k = 0; k < catalogue->designCount; ++k) designButtons[k]->setScale(0.8f);
    for (int k = 2; k < catalogue->designCount; ++k) {
        engine::Vec2 at = designSlot(k) + engine::Vec2{30, 0};
        priceTags[k] = addSprite(this, priceTagImage(k), "priceTags[" + std::to_string(k) + "]", at, 20);
        priceTags[k]->setVisible(false);
    }
    buildCoinCounter({548, 580});
    schedule(0.2, [this](float dt) { positionChange(dt); });
    return true;
}

void GearScene::openList() {
    // Nothing in this class sets listOpen back to false, so the list opens once per visit.
    if (listOpen || busy) return;
    busy = true;
    engine::audio().playEffect("m_click.mp3");
    downButton->setVisible(true);
    // From here until a design is chosen the save holds design 0, even if the player leaves
    // without choosing. The tab's picture changes too, to agree with the save.
    if (gear->choiceResetOnListOpen) {
        engine::store().setInt(catalogue->choiceKey, 0);
        showChoiceOnList(0);
    }
    listOpen = true;
    upButton->setVisible(false);
    pageStart = 0;
    showPage(0, true);
    using namespace engine::act;
    // Holding busy for half a second makes the designs and arrows ignore touches while the list
    // has only just appeared.
    run(sequence(wait(0.5), call([this] { busy = false; })));
}

void GearScene::touchDesign(int k) {
    if (busy) return;
    engine::audio().stopAllEffects();
    engine::audio().playEffect("m_click.mp3");
    touchedDesign = k;
    busy = true;
    readPurchases();  // another copy of the game sharing the save may have bought it
    if (designIsFree(k) || designIsBought(designBought[k])) chooseDesign(k);
    else openCoinStore(k);
}

void GearScene::chooseDesign(int k) {
    flyChosenDesign(k, flyingDesign, designButtons[k]->position(), kDisplay, [this] { choiceEnd(); });
}

void GearScene::choiceEnd() {
    flyingDesign->setVisible(false);
    // Ends the hold touchDesign took, so another design can be touched and replace this one.
    busy = false;
    shownDesign->setVisible(true);
    Animations::changetexture(shownDesign, designImage(*catalogue, chosenDesign));
    nextButton->setVisible(true);
}

void GearScene::showPage(int start, bool shown) {
    // The last page may be short: with ten designs, start 8 covers only designs 8 and 9.
    for (int k = start; k < std::min(start + kPageSize, catalogue->designCount); ++k) {
        designButtons[k]->setVisible(shown);
        // The free designs have no tag, hence the null test.
        if (priceTags[k]) priceTags[k]->setVisible(shown && designBought[k] == 0);
    }
}

void GearScene::turnPage(int step) {
    busy = true;
    const int previous = pageStart;
    // No range check is made here; hiding the arrow at either end of the list is what keeps
    // pageStart between 0 and the last page.
    pageStart += step;
    showPage(pageStart, true);
    showPage(previous, false);
    // Integer division rounds down to a page start: (10 - 1) / 4 * 4 = 8. Without the - 1, a list
    // of eight designs would get an empty third page.
    const int lastPage = (catalogue->designCount - 1) / kPageSize * kPageSize;
    downButton->setVisible(pageStart != lastPage);
    upButton->setVisible(pageStart != 0);
    busy = false;
}

void GearScene::MenuCloseCallback(engine::MenuItem* sender) {
    if (sender == nextButton) {
        engine::audio().playEffect("m_click.mp3");
        nextButton->setVisible(false);
        busy = true;
        replaceScene(gear->nextScene, engine::Transition::fade(1.0));
        return;
    }
    if (busy) return;
    if (sender == downButton) turnPage(kPageSize);
    else if (sender == upButton) turnPage(-kPageSize);
}

// Replaces the base version instead of adding to it, so cleanup() is all that halts the scene here
// before keyReleased changes to the home scene.
void GearScene::haltForLeaving() { cleanup(); }

static SceneRegistration rodRegistration(names::scene::kRod, &engine::makeScene<Play1a>);
static SceneRegistration hookRegistration(names::scene::kHook, &engine::makeScene<Play1b>);
