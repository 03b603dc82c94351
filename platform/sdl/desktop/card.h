// The desktop's own full-screen cards (the house interstitial and the rewarded
// "video"): engine scenes the desktop shows as overlays over the paused game.
// A card is built from the game's art over a dark backdrop: its backdrop
// picture stretched over the design, a title, and a close button at the top
// right (a plain button with an X stands in when its picture is missing). Pictures go at
// z 1 unless placed otherwise, labels at z 4 over them. It takes every
// touch; a tap on the close button (a menu item, acting on release) or the
// back key closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "platform/sdl/desktop/card_art.h"

namespace sdl {

class Card : public engine::Layer {
public:
    static constexpr engine::Vec2 kClosePosition{1030, 572};

    // Builds the card's frame and makes the scene that holds it; the caller
    // adds the rest and shows the scene with Stage::pushOverlay. `closed` runs
    // once, when the card is closed early (close button or back key).
    static std::unique_ptr<engine::Scene> make(const CardArt& art, const std::string& backdrop,
                                               const std::string& title, std::function<void()> closed, Card*& card);

    const char* className() const override { return "Card"; }
    void keyReleased(engine::Key key) override;

    engine::TextLabel* addLabel(const std::string& text, int size, engine::Vec2 at);
    engine::Sprite* addPicture(const std::string& image, engine::Vec2 at, int z = 1);
    // A picture stretched over the whole design.
    engine::Sprite* addFullScreen(const std::string& image, int z);
    // Takes the card off the screen at the start of the next frame and stops
    // what runs on it, so nothing closes it a second time.
    void dismiss();

private:
    Card(const CardArt& art, std::function<void()> closed);
    void buildFrame(const std::string& backdrop, const std::string& title);
    void close();

    std::string font_;
    std::string closeButton_;
    std::function<void()> closed_;
    bool dismissed_ = false;
};

}  // namespace sdl
