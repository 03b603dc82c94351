/*
 * Holds the data of the three preparation lists and turns a design index into prices, image names
 * and save keys. The index counts from 0 but the names do not: design images use k + 1 and
 * purchase keys k - 1, so design 2 has image number 3 and key number 1.
 */
#include "scenes/preparation/design_catalogue.h"

#include "engine/runtime.h"
#include "names/game_names.h"

namespace {
constexpr int kPrices[] = {50, 60, 80, 100};
// Needs k >= 2: designs 2 to 5 give steps 0 to 3 and design 6 starts again at 0, while a smaller k
// gives a negative index into kPrices.
int priceStep(int k) { return (k - 2) % 4; }
}  // namespace

// The key prefix and the choice key are the same name; the number purchaseKey appends keeps
// purchases apart from the choice.
const DesignCatalogue boatCatalogue{
    6,    names::key::kBoat, names::key::kBoat, "p1_btn_1.png", "p1_btn_1_", "p2_boat_1_", "m_wrong.mp3",
    true, "p1_btn_icon_"};

const GearCatalogue rodCatalogue{{10, names::key::kStick, names::key::kStick, "p2_btn_1.png", "p2_btn_1_", "p1a_stick_",
                                  "m_error.mp3", false, "p2_btn_icon_"},
                                 "shownRod",
                                 "flyingRod",
                                 {668, 280},
                                 names::scene::kHook,
                                 true};

const GearCatalogue hookCatalogue{{10, names::key::kHook, names::key::kHook, "p1b_btn_1.png", "p1b_btn_1_", "p1b_hook_",
                                   "m_error.mp3", false, "p1b_btn_icon_"},
                                  "shownHook",
                                  "flyingHook",
                                  {548, 320},
                                  names::scene::kLevelMap,
                                  false};

bool designIsFree(int k) { return k < 2; }
int designPrice(int k) { return designIsFree(k) ? 0 : kPrices[priceStep(k)]; }
// buyCoin stores the price paid, at least 50, which passes this test; a price below 10 would never
// count as bought.
bool designIsBought(int purchaseValue) { return purchaseValue >= 10; }

int chosenDesign(const DesignCatalogue& catalogue) {
    const int k = engine::store().getInt(catalogue.choiceKey, 0);
    return k >= 0 && k < catalogue.designCount ? k : 0;
}

std::string purchaseKey(const DesignCatalogue& catalogue, int k) {
    return catalogue.purchaseKeyPrefix + std::to_string(k - 1);
}
std::string listImage(const DesignCatalogue& catalogue, int k) {
    return catalogue.listImagePrefix + std::to_string(k + 1) + ".png";
}
std::string designImage(const DesignCatalogue& catalogue, int k) {
    return catalogue.designImagePrefix + std::to_string(k + 1) + ".png";
}
std::string tabImage(const DesignCatalogue& catalogue, int k) {
    return catalogue.tabImagePrefix + std::to_string(k + 1) + ".png";
}
std::string priceTagImage(int k) { return "c_coin_" + std::to_string(priceStep(k) + 1) + ".png"; }
