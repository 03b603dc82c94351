// The design catalogues of the three preparation scenes as data: how many
// designs a list holds, the names of their images and keys, and the few rules
// in which the boat scene's store differs from the rod and hook scenes'.
// Designs are counted by index k from 0; designs 0 and 1 are free, the others
// cost 50, 60, 80 or 100 coins in turn and are bought once their purchase key
// holds 10 or more.
#pragma once

#include <string>

#include "engine/geometry.h"

struct DesignCatalogue {
    int designCount;
    const char* purchaseKeyPrefix;  // purchase key of design k: prefix + (k - 1)
    const char* choiceKey;          // the chosen design index, read by the levels
    const char* listTabImage;       // the list button
    const char* listImagePrefix;    // list image of design k: prefix + (k + 1) + ".png"
    const char* designImagePrefix;  // picture that flies when design k is chosen
    const char* refusalSound;       // played when the balance is below the price
    bool storeStopsEffects;         // the store's buttons silence running effects first
    const char* tabImagePrefix;     // the list button showing design k: prefix + (k + 1) + ".png"
};

// The rod and hook scenes' extra data: where the chosen design is shown and
// where the scene leads.
struct GearCatalogue {
    DesignCatalogue designs{};
    const char* shownName = nullptr;   // node showing the chosen design
    const char* flyingName = nullptr;  // node flying from the list to the display
    engine::Vec2 flyingStart;          // where the flying node waits before its first flight
    const char* nextScene = nullptr;
    bool choiceResetOnListOpen = false;  // opening the list stores design 0 as the choice
};

extern const DesignCatalogue boatCatalogue;
extern const GearCatalogue rodCatalogue;
extern const GearCatalogue hookCatalogue;

// The design of the catalogue chosen under its choice key; a value that is
// not one of its designs (a damaged or edited save) counts as the free design 0.
int chosenDesign(const DesignCatalogue& catalogue);
// 0 for the free designs 0 and 1.
int designPrice(int k);
bool designIsFree(int k);
bool designIsBought(int purchaseValue);
std::string purchaseKey(const DesignCatalogue& catalogue, int k);
std::string listImage(const DesignCatalogue& catalogue, int k);
std::string designImage(const DesignCatalogue& catalogue, int k);
std::string tabImage(const DesignCatalogue& catalogue, int k);
// The price tag "c_coin_" n ".png" of design k >= 2: n = 1..4 for 50, 60, 80, 100.
std::string priceTagImage(int k);
