#include "scenes/preparation/store_popups.h"

namespace {
constexpr int kStoreZ = 500;

engine::Sprite* addPopup(engine::Node* layer, const char* image, const char* name) {
    auto popup = engine::Sprite::make(image);
    popup->setName(name);
    popup->setPosition(548, 320);
    popup->setVisible(false);
    return layer->addChild(std::move(popup), kStoreZ);
}

engine::Menu* addMenu(engine::Node* parent, const char* name) {
    auto menu = engine::Menu::make();
    menu->setName(name);
    menu->setPosition(0, 0);
    return parent->addChild(std::move(menu), 1);
}

engine::MenuItem* addItem(engine::Menu* menu, const char* normal, const char* pressed, const char* name,
                          engine::Vec2 at, const engine::MenuItem::Callback& callback) {
    auto item = engine::MenuItem::make(normal, pressed, callback);
    item->setName(name);
    item->setPosition(at);
    return menu->addItem(std::move(item));
}
}  // namespace

StorePopups StorePopups::build(engine::Node* layer, engine::MenuItem::Callback buy, engine::MenuItem::Callback mini) {
    StorePopups p{};
    p.coinStore = addPopup(layer, "c_coin_bg.png", "coinStore");
    engine::Menu* buyMenu = addMenu(p.coinStore, "coinStoreMenu");
    p.buyButton = addItem(buyMenu, "c_coin_buy.png", "c_coin_buy_p.png", "buyButton", {118, 70}, buy);
    p.cancelButton = addItem(buyMenu, "c_coin_cancel.png", "c_coin_cancel.png", "cancelButton", {248, 70}, buy);
    auto price = engine::TextLabel::make("0", "f_MarkerFelt.ttf", 32);
    price->setName("priceLabel");
    price->setColor({255, 255, 255});
    price->setScale(1.3f);
    price->setPosition(198, 196);
    p.priceLabel = p.coinStore->addChild(std::move(price), 1);

    p.miniStore = addPopup(layer, "c_store_bg.png", "miniStore");
    p.videoButton = addItem(addMenu(p.miniStore, "videoMenu"), "c_btn_store_1.png", "c_btn_store_1_p.png",
                            "storeButtons[0]", {548, 440}, mini);
    p.closeButton = addItem(addMenu(p.miniStore, "closeMenu"), "c_btn_store_3.png", "c_btn_store_3_p.png",
                            "storeButtons[1]", {838, 580}, mini);
    return p;
}
