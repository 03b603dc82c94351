// The desktop's own full-screen cards (the house interstitial and the rewarded
// "video"): what the window shows over the paused game while one is up.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

// The game's pictures, font and words the desktop's cards are made of. The
// program that puts a game on the desktop names them (apps/).
struct CardArt {
    std::string font;                  // every text on a card
    std::string backdrop;              // stretched over the design; the house ad needs it
    std::string closePicture;          // drawn over the close button
    std::string adTitle, adLine;       // the house ad's words
    std::string adHero;                // the house ad's bobbing picture
    std::string adFishLeft, adFishRight;
    std::string videoTitle;
    std::vector<std::string> videoFish;  // the rewarded video's parade, one row each
    std::string videoCoin;
};

// A card built from the game's art over a dark backdrop: the backdrop picture
// stretched over the design, a title, and a close button at the top right
// (which can be hit even when its picture is missing).
class Card {
public:
    Card(const CardArt& art, const std::string& title);
    engine::Node& root() { return *root_; }
    bool hitsClose(engine::Vec2 p) const;
    engine::TextLabel* addLabel(const std::string& text, int size, engine::Vec2 at);
    engine::Sprite* addPicture(const std::string& image, engine::Vec2 at);

    static constexpr engine::Vec2 kClosePosition{1040, 584};

private:
    std::string font_;
    std::unique_ptr<engine::Node> root_;
};

}  // namespace sdl
