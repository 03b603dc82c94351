// The desktop's interstitial-ad plug-in. Off (the default) it never has an ad
// and shows nothing. On (--ads) it shows our own "house" interstitial: cache()
// makes a placement ready at once from local art, show() covers the game with a
// full-screen card until it is closed with its close button or the back key;
// the game loop waits meanwhile. Showing uses the placement up, as a network
// ad would be: it must be cached again before it is available again.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/services.h"
#include "platform/sdl/desktop/card.h"

namespace sdl {

class HouseAds final : public engine::AdPlugin, public Overlay {
public:
    HouseAds(bool enabled, CardArt art) : enabled_(enabled), art_(std::move(art)) {}

    void initialise() override {}
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) override { return ready_.contains(placement); }
    void show(const std::string& placement) override;

    bool enabled() const { return enabled_; }
    bool showing() const override { return card_ != nullptr; }
    void advance(double seconds) override;
    void tap(engine::Vec2 p) override;
    void back() override { card_.reset(); }
    const engine::Node* picture() const override { return card_ ? &card_->root() : nullptr; }

private:
    bool enabled_;
    CardArt art_;
    std::set<std::string> ready_;
    std::unique_ptr<Card> card_;
    engine::Node* boat_ = nullptr;
    double shownFor_ = 0;
};

}  // namespace sdl
