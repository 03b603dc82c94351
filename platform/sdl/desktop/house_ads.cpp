// The house interstitial: a card about the game itself.
#include "platform/sdl/desktop/house_ads.h"

#include <cmath>

#include "engine/runtime.h"

namespace sdl {

void HouseAds::cache(const std::string& placement) {
    // The card's art ships with the game, so it is "loaded" at once.
    if (enabled_ && engine::runtime().textures().image("c_store_bg.png")->size.width > 0) ready_.insert(placement);
}

void HouseAds::show(const std::string& placement) {
    if (!enabled_ || showing() || !ready_.erase(placement)) return;
    card_ = std::make_unique<Card>("Whisker Bay");
    card_->addLabel("The cat is going fishing. Come along!", 40, {548, 470});
    boat_ = card_->addPicture("h_boat.png", {548, 280});
    card_->addPicture("h_fish_1.png", {250, 150});
    card_->addPicture("h_fish_2.png", {850, 150})->setFlipX(true);
    shownFor_ = 0;
}

void HouseAds::advance(double seconds) {
    if (!card_) return;
    shownFor_ += seconds;
    boat_->setPosition(548, 280 + 14 * static_cast<float>(std::sin(shownFor_ * 2.5)));
    boat_->setRotation(4 * static_cast<float>(std::sin(shownFor_ * 1.7)));
}

void HouseAds::tap(engine::Vec2 p) {
    if (card_ && card_->hitsClose(p)) card_.reset();
}

}  // namespace sdl
