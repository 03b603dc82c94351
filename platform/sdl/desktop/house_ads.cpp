// The house interstitial: a card about the game itself.
#include "platform/sdl/desktop/house_ads.h"

#include <cmath>

#include "engine/runtime.h"

namespace sdl {

void HouseAds::cache(const std::string& placement) {
    // The card's art ships with the game, so it is "loaded" at once.
    if (enabled_ && engine::runtime().textures().image(art_.backdrop)->size.width > 0) ready_.insert(placement);
}

void HouseAds::show(const std::string& placement) {
    if (!enabled_ || showing() || !ready_.erase(placement)) return;
    card_ = std::make_unique<Card>(art_, art_.adTitle);
    card_->addLabel(art_.adLine, 40, {548, 470});
    boat_ = card_->addPicture(art_.adHero, {548, 280});
    card_->addPicture(art_.adFishLeft, {250, 150});
    card_->addPicture(art_.adFishRight, {850, 150})->setFlipX(true);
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
