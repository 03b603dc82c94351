// Menus of image buttons and their touch tracking.
#include "engine/menu.h"

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {

MenuItem::MenuItem(const std::string& normalImage, const std::string& pressedImage, Callback callback)
    : normalImage_(normalImage), pressedImage_(pressedImage), callback_(std::move(callback)) {
    normal_ = Runtime::current().textures().image(normalImage);
    pressedTexture_ = Runtime::current().textures().image(pressedImage);
    setContentSize(normal_->size);
}

void MenuItem::activate() {
    if (callback_) {
        Callback keep = callback_;  // the callback may replace this item's callback
        keep(this);
    }
}

bool MenuItem::takesTouches() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->visible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return true;
}

void MenuItem::drawSelf(DrawList& out, const Affine& toScene, float opacity) const {
    drawTexturedRect(out, pressed_ ? pressedTexture_ : normal_, toScene, contentSize(), flipX(), color(), opacity);
}

Menu::Menu() {
    setAnchor({0, 0});
    TouchHandler h;
    h.began = [this](Vec2 p) {
        tracked_ = itemAt(p);
        if (!tracked_) return false;
        tracked_->setPressed(true);
        return true;
    };
    h.moved = [this](Vec2 p) {
        if (tracked_) tracked_->setPressed(itemAt(p) == tracked_);
    };
    h.ended = [this](Vec2 p) {
        MenuItem* item = tracked_;
        tracked_ = nullptr;
        if (!item) return;
        item->setPressed(false);
        if (itemAt(p) == item) item->activate();
    };
    setTouchHandler(std::move(h));
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    // Top-most item first: the reverse of drawing order.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->takesTouches()) continue;
        Vec2 local = item->parent()->toNodeSpace(scenePoint);
        if (item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
