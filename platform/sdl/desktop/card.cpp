// The shared look of the desktop's own cards.
#include "platform/sdl/desktop/card.h"

#include <cmath>

#include "engine/runtime.h"
#include "platform/sdl/render/solid_rect.h"

namespace sdl {
namespace {
constexpr float kCloseReach = 50;  // half the side of the close button's touch area
}

Card::Card(const CardArt& art, const std::string& title) : font_(art.font), root_(engine::Node::make()) {
    const engine::Size design = engine::designSize();
    root_->setName("card");
    root_->setAnchor({0, 0});
    root_->setContentSize(design);
    auto* backdrop = root_->addChild(SolidRect::make(design, {16, 48, 88}), -2);
    backdrop->setAnchor({0, 0});
    auto* backdropArt = addPicture(art.backdrop, {design.width / 2, design.height / 2});
    backdropArt->setZOrder(-1);
    if (backdropArt->contentSize().width > 0 && backdropArt->contentSize().height > 0) {
        backdropArt->setScaleX(design.width / backdropArt->contentSize().width);
        backdropArt->setScaleY(design.height / backdropArt->contentSize().height);
    }
    addLabel(title, 64, {design.width / 2, 560})->setName("title");

    auto* button = root_->addChild(SolidRect::make({2 * kCloseReach - 16, 2 * kCloseReach - 16}, {170, 30, 40}), 5);
    button->setName("closeButton");
    button->setPosition(kClosePosition);
    button->addChild(engine::TextLabel::make("X", font_, 48))->setPosition(kCloseReach - 8, kCloseReach - 8);
    auto* picture = root_->addChild(engine::Sprite::make(art.closePicture), 6);
    picture->setPosition(kClosePosition);
}

bool Card::hitsClose(engine::Vec2 p) const {
    return std::abs(p.x - kClosePosition.x) <= kCloseReach && std::abs(p.y - kClosePosition.y) <= kCloseReach;
}

engine::TextLabel* Card::addLabel(const std::string& text, int size, engine::Vec2 at) {
    auto* label = root_->addChild(engine::TextLabel::make(text, font_, size), 2);
    label->setPosition(at);
    return label;
}

engine::Sprite* Card::addPicture(const std::string& image, engine::Vec2 at) {
    auto* sprite = root_->addChild(engine::Sprite::make(image), 1);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace sdl
