// The house interstitial: a card about the game itself, its boat bobbing and
// rocking on the water and two fish swimming below it.
#include "platform/sdl/desktop/house_ads.h"

#include <utility>

#include "engine/action.h"
#include "engine/runtime.h"
#include "platform/sdl/desktop/card.h"

namespace sdl {

void HouseAds::cache(const std::string& placement) {
    // The card's art ships with the game, so it is "loaded" at once.
    if (enabled_ && engine::runtime().textures().image(art_.houseAd.backdrop)->size.width > 0) ready_.insert(placement);
}

void HouseAds::show(const std::string& placement) {
    if (!enabled_ || showing_ || !ready_.erase(placement)) return;
    Card* card = nullptr;
    auto scene = Card::make(
        art_, art_.houseAd.backdrop, art_.houseAd.title, [this] { showing_ = false; }, card);
    card->addLabel(art_.houseAd.line, 36, {548, 52});
    engine::Sprite* boat = card->addPicture(art_.houseAd.boat, {548, 280});
    boat->setName("boat");
    engine::Sprite* fishLeft = card->addPicture(art_.houseAd.fish[0], {250, 150});
    engine::Sprite* fishRight = card->addPicture(art_.houseAd.fish[1], {850, 150});
    fishRight->setFlipX(true);

    // A bob of 14 units either way every 2.5 s and a rock of 4 degrees every 3.7 s.
    using namespace engine::act;
    boat->run(forever(sequence(moveTo(0.625, {548, 294}), moveTo(1.25, {548, 266}), moveTo(0.625, {548, 280}))));
    boat->run(forever(sequence(rotateTo(0.925, 4), rotateTo(1.85, -4), rotateTo(0.925, 0))));
    // The fish swim on the spot, nosing up and down, each at its own pace.
    for (auto [fish, seconds] : {std::pair{fishLeft, 1.1}, std::pair{fishRight, 1.3}}) {
        fish->run(forever(sequence(moveBy(seconds, {0, 10}), moveBy(seconds, {0, -10}))));
        fish->run(forever(sequence(rotateTo(seconds, -6), rotateTo(seconds, 6))));
    }
    showing_ = true;
    engine::stage().pushOverlay(std::move(scene));
}

}  // namespace sdl
