// The desktop's interstitial-ad plug-in. Off (the default) it never has an ad
// and shows nothing. On (--ads) it shows our own "house" interstitial: cache()
// makes a placement ready at once from the game's card art, show() puts a
// full-screen card over the paused game (a stage overlay) until it is closed
// with its close button or the back key. Showing uses the placement up, as a
// network ad would be: it must be cached again before it is available again.
#pragma once

#include <set>
#include <string>

#include "engine/services.h"
#include "platform/sdl/desktop/card_art.h"

namespace sdl {

class HouseAds final : public engine::AdPlugin {
public:
    HouseAds(bool enabled, CardArt art) : enabled_(enabled), art_(std::move(art)) {}

    void initialise() override {}
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) override { return ready_.contains(placement); }
    void show(const std::string& placement) override;

    // Whether a house ad is on the screen or about to be.
    bool showing() const { return showing_; }
    bool enabled() const { return enabled_; }

private:
    bool enabled_;
    CardArt art_;
    std::set<std::string> ready_;
    bool showing_ = false;
};

}  // namespace sdl
