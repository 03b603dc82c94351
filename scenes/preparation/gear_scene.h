// The rod scene Play1a and the hook scene Play1b: one scene built from a
// catalogue. A list of ten designs in pages of four with up and down arrows; a
// free or bought design flies to the centre and becomes the shown choice; the
// next button leads on (rod -> hook -> level map).
#pragma once

#include "names/game_names.h"
#include "scenes/preparation/preparation_layer.h"
#include "scenes/preparation/sea.h"

class GearScene : public PreparationLayer {
public:
    explicit GearScene(const GearCatalogue& gear) : PreparationLayer(gear.designs), gear(&gear) {}
    bool build() override;

    // nextButton, upButton and downButton.
    void MenuCloseCallback(engine::MenuItem* sender);

protected:
    void haltForLeaving() override;

private:
    void openList() override;
    void touchDesign(int k) override;
    void chooseDesign(int k);
    void choiceEnd();
    void turnPage(int step);
    // Shows or hides the designs of the page starting at `start` with their tags.
    void showPage(int start, bool shown);

    const GearCatalogue* gear = nullptr;
    int pageStart = 0;
    engine::Sprite* shownDesign = nullptr;
    engine::Sprite* flyingDesign = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* upButton = nullptr;
    engine::MenuItem* downButton = nullptr;
    Sea sea;
};

class Play1a : public GearScene {
public:
    Play1a() : GearScene(rodCatalogue) {}
    const char* className() const override { return names::scene::kRod; }
};

class Play1b : public GearScene {
public:
    Play1b() : GearScene(hookCatalogue) {}
    const char* className() const override { return names::scene::kHook; }
};
