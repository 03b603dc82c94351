// What the three preparation scenes share beyond the coin wallet: the design
// list's buttons and state, the store popups and their handlers (buyCoin,
// playMiniStore), the ambient fish, the coin counter and the back key. Each
// scene supplies its catalogue, where its designs stand and what a touch on
// the list does.
#pragma once

#include <functional>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "scenes/preparation/design_catalogue.h"
#include "scenes/preparation/store_popups.h"
#include "toolkit/back_key.h"
#include "toolkit/coin_wallet.h"
#include "toolkit/fish_school.h"

class PreparationLayer : public CoinWalletLayer {
public:
    static constexpr int kMaxDesigns = 10;

    explicit PreparationLayer(const DesignCatalogue& catalogue) : catalogue(&catalogue) {}

    void keyReleased(engine::Key key) override;
    void buyCoin(engine::MenuItem* sender);
    void playMiniStore(engine::MenuItem* sender);
    void positionChange(float elapsed);

protected:
    // The list tab at (98, 320) and, hidden, a button for each design k at
    // slot(k), named designButtons[k + firstNumber], in one menu at z that
    // answers the finger as it lands: the tab calls openList and design k
    // touchDesign(k). A touch that opens the list goes on to the design it
    // landed on.
    void buildDesignList(int z, int firstNumber, engine::Vec2 (*slot)(int));
    // The list tab, once, while nothing else runs.
    virtual void openList() = 0;
    // Design k of the open list, while nothing else runs.
    virtual void touchDesign(int k) = 0;
    void buildStores();
    // Reads the purchase keys of designs 2 and up into designBought.
    void readPurchases();
    void buildFish(int z);
    // coinIcon at `iconAt`, coinLabel 25 units right and 2 lower.
    void buildCoinCounter(engine::Vec2 iconAt);
    // Shows design k's price and brings in the coin store.
    void openCoinStore(int k);
    // Chooses design k: stores it under the catalogue's key and flies `flyer`,
    // showing k's picture, from design button `from` to `to` in 1.0 s while it
    // grows from nothing; `landed` runs when it arrives.
    void flyChosenDesign(int k, engine::Sprite* flyer, engine::Vec2 from, engine::Vec2 to,
                         std::function<void()> landed);
    // The list tab shows design k (the chosen one) on its face.
    void showChoiceOnList(int k);
    // Runs right after a purchase has reduced coinCount, before it is stored.
    virtual void coinsSpent(int k) { (void)k; }
    // Stops what runs in the scene before it is left for the home scene.
    virtual void haltForLeaving();

    const DesignCatalogue* catalogue = nullptr;
    int designBought[kMaxDesigns]{};
    bool listOpen = false;
    bool busy = false;
    int touchedDesign = 0;
    int chosenDesign = 0;
    BackKeyGuard backKey;
    engine::MenuItem* listButton = nullptr;
    // Indexed by design k.
    engine::MenuItem* designButtons[kMaxDesigns]{};
    // Indexed by design k; null for the free designs.
    engine::Sprite* priceTags[kMaxDesigns]{};
    engine::Sprite* coinIcon = nullptr;
    StorePopups popups;
    // Nodes of their own beside the scene's: the chosen design laid over the
    // list tab, and the design being bought shown on the coin store's card.
    engine::Sprite* listChoice = nullptr;
    engine::Sprite* storeDesign = nullptr;
    FishSchool school;
};
