#include "scenes/preparation/store_popups.h"

#include "engine/node_building.h"

namespace {
constexpr int kStoreZ = 500;

engine::Sprite* addPopup(engine::Node* layer, const char* image, const char* name) {
    engine::Sprite* popup = engine::addSprite(layer, image, name, {548, 320}, kStoreZ);
    popup->setVisible(false);
    return popup;
}

engine::Menu* addMenu(engine::Node* parent, const char* name) {
    return engine::addNamed(parent, engine::Menu::make(), name, {0, 0}, 1);
}
}  // namespace

StorePopups StorePopups::build(engine::Node* layer, engine::MenuItem::Callback buy, engine::MenuItem::Callback mini) {
    StorePopups p{};
    p.coinStore = addPopup(layer, "c_coin_bg.png", "coinStore");
    engine::Menu* buyMenu = addMenu(p.coinStore, "coinStoreMenu");
    p.buyButton = addMenuItem(buyMenu, "c_coin_buy.png", "c_coin_buy_p.png", "buyButton", {118, 70}, buy);
    p.cancelButton = addMenuItem(buyMenu, "c_coin_cancel.png", "c_coin_cancel.png", "cancelButton", {248, 70}, buy);
    p.priceLabel =
        engine::addNamed(p.coinStore, engine::TextLabel::make("0", "f_MarkerFelt.ttf", 32), "priceLabel", {198, 196}, 1);
    p.priceLabel->setColor({255, 255, 255});
    p.priceLabel->setScale(1.3f);

    p.miniStore = addPopup(layer, "c_store_bg.png", "miniStore");
    p.videoButton = addMenuItem(addMenu(p.miniStore, "videoMenu"), "c_btn_store_1.png", "c_btn_store_1_p.png",
                            "storeButtons[0]", {548, 440}, mini);
    p.closeButton = addMenuItem(addMenu(p.miniStore, "closeMenu"), "c_btn_store_3.png", "c_btn_store_3_p.png",
                            "storeButtons[1]", {838, 580}, mini);
    return p;
}
