// The desktop's own full-screen cards (the house interstitial and the rewarded
// "video"): what the window shows over the paused game while one is up.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

namespace sdl {

// Something shown over the paused game; while it shows it takes every tap and
// the back key, and time reaches it instead of the game.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool showing() const = 0;
    // Real time passing while it shows.
    virtual void advance(double seconds) = 0;
    // A tap (press and release) at a design point.
    virtual void tap(engine::Vec2 p) = 0;
    virtual void back() = 0;
    virtual const engine::Node* picture() const = 0;
};

// A card built from the game's art over a dark backdrop: the store background
// stretched over the design, a title, and a close button at the top right
// (which can be hit even when its picture is missing).
class Card {
public:
    explicit Card(const std::string& title);
    engine::Node& root() { return *root_; }
    bool hitsClose(engine::Vec2 p) const;
    engine::TextLabel* addLabel(const std::string& text, int size, engine::Vec2 at);
    engine::Sprite* addPicture(const std::string& image, engine::Vec2 at);

    static constexpr const char* kFont = "f_MarkerFelt.ttf";
    static constexpr engine::Vec2 kClosePosition{1040, 584};

private:
    std::unique_ptr<engine::Node> root_;
};

}  // namespace sdl
