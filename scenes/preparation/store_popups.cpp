/*
 * Builds the coin store and the mini store once, hidden, and returns pointers to the parts their
 * owner works with. The two buttons of each store share one callback, so the handler tells them
 * apart by comparing the sender with these pointers.
 */
#include "scenes/preparation/store_popups.h"

#include "engine/node_building.h"
#include "scenes/preparation/pointing_hand.h"

namespace {
// Far above the coin counter (50 and 55) and the boat scene's tap hand (60), so an open store
// covers them.
constexpr int kStoreZ = 500;

engine::Sprite* addPopup(engine::Node* layer, const char* image, const char* name) {
    engine::Sprite* popup = engine::addSprite(layer, image, name, {548, 320}, kStoreZ);
    popup->setVisible(false);
    return popup;
}
}  // namespace

StorePopups StorePopups::build(engine::Node* layer, engine::MenuItem::Callback buy, engine::MenuItem::Callback mini) {
    StorePopups p{};
    p.coinStore = addPopup(layer, "c_coin_bg.png", "coinStore");
    engine::Menu* buyMenu = engine::addMenu(p.coinStore, "coinStoreMenu", 1);
    p.buyButton = addMenuItem(buyMenu, "c_coin_buy.png", "c_coin_buy_p.png", "buyButton", {118, 70}, buy);
    p.cancelButton = addMenuItem(buyMenu, "c_coin_cancel.png", "c_coin_cancel.png", "cancelButton", {248, 70}, buy);
    // The "0" is replaced by openCoinStore with the touched design's price before the store comes
    // in.
    p.priceLabel = engine::addNamed(p.coinStore, engine::TextLabel::make("0", "f_MarkerFelt.ttf", 32), "priceLabel",
                                    {198, 196}, 1);
    p.priceLabel->setColor({255, 255, 255});
    p.priceLabel->setScale(1.3f);

    p.miniStore = addPopup(layer, "c_store_bg.png", "miniStore");
    p.videoButton = addMenuItem(engine::addMenu(p.miniStore, "videoMenu", 1), "c_btn_store_1.png",
                                "c_btn_store_1_p.png", "storeButtons[0]", {548, 440}, mini);
    p.closeButton = addMenuItem(engine::addMenu(p.miniStore, "closeMenu", 1), "c_btn_store_3.png",
                                "c_btn_store_3_p.png", "storeButtons[1]", {838, 580}, mini);
    // Whenever the mini store shows, a hand at the video button's right edge
    // nudges toward it.
    nudge(addPointingHand(p.miniStore, "fxVideoInvite", {712, 418}, 0.7f));
    return p;
}
