// Play1, the boat scene: the cat beside a rocking boat on a scrolling sea, a
// list of six boat designs in one column, the flight of a chosen design onto
// the boat with a sparkle, and the next button to the rod scene.
#pragma once

#include "engine/particles.h"
#include "names/game_names.h"
#include "scenes/preparation/preparation_layer.h"
#include "scenes/preparation/sea.h"

class Play1 : public PreparationLayer {
public:
    Play1() : PreparationLayer(boatCatalogue) {}
    bool build() override;
    const char* className() const override { return names::scene::kBoat; }

    void MenuCloseCallback(engine::MenuItem* sender);
    void sparking();

protected:
    void coinsSpent(int k) override;

private:
    void openList() override;
    void touchDesign(int k) override;
    void landing();
    void buildTapInvite();

    engine::Sprite* boat = nullptr;
    engine::Sprite* boatTrim = nullptr;
    engine::Sprite* flyingBoat = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::ParticleSystem* coinParticles = nullptr;
    engine::Sprite* flyingCoin = nullptr;
    // A hand of its own beside the scene's nodes, pointing at the design list
    // until it is first opened: the scene's invitation to its first tap.
    engine::Sprite* tapInvite = nullptr;
    engine::ParticleSystem* doneParticles = nullptr;
    Sea sea;
};
