// Menus of image buttons and their touch tracking.
#include "engine/menu.h"

#include <vector>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {

// Draws image buttons and turns touches into their callbacks, in one of two modes fixed when the
// menu is constructed. In release mode the item under the touch is remembered from began to ended,
// and activated only if the touch ends on it. In press mode items are activated as the touch
// lands, and none is tracked. Both modes share one hit test, which rejects items hidden or scaled
// to zero anywhere up the parent chain.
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

// A held button is drawn squashed about its foot, a little wider and lower, as
// a pressed toy button gives; its place, size and hit area stay as they are.
void MenuItem::drawSelf(DrawList& out, const Affine& toScene, float opacity) const {
    constexpr float kHeldWidth = 1.06f, kHeldHeight = 0.9f;
    const Affine held{kHeldWidth, 0, 0, kHeldHeight, contentSize().width / 2 * (1 - kHeldWidth), 0};
    drawTexturedRect(out, pressed_ ? pressedTexture_ : normal_, pressed_ ? toScene * held : toScene, contentSize(),
                     flipX(), color(), opacity);
}

namespace {
bool hits(const MenuItem& item, Vec2 scenePoint) {
    return item.takesTouches() && item.boundingBox().contains(item.parent()->toNodeSpace(scenePoint));
}
}  // namespace

Menu::Menu(Trigger trigger) {
    setAnchor({0, 0});
    if (trigger == Trigger::Press) actOnPresses();
    else trackReleases();
}

void Menu::trackReleases() {
    TouchHandler h;
    h.began = [this](Vec2 p) {
        tracked_ = itemAt(p);
        if (!tracked_) return false;
        tracked_->setPressed(true);
        return true;
    };
    h.moved = [this](Vec2 p) {
        // Sliding off the item shows it unpressed, and sliding back presses it again; another item
        // under the finger never takes over.
        if (tracked_) tracked_->setPressed(itemAt(p) == tracked_);
    };
    h.ended = [this](Vec2 p) {
        MenuItem* item = tracked_;
        // Cleared before activate(), so code run by the callback finds no item still tracked.
        tracked_ = nullptr;
        if (!item) return;
        item->setPressed(false);
        if (itemAt(p) == item) item->activate();
    };
    setTouchHandler(std::move(h));
}

void Menu::actOnPresses() {
    setTouchHandler({[this](Vec2 p) { return pressItemsAt(p); }, [](Vec2) {}, [](Vec2) {}, true});
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    // Top-most item first: the reverse of drawing order.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && hits(*item, scenePoint)) return item;
    }
    return nullptr;
}

// Unlike itemAt(), this does not stop at the topmost item: overlapping items can all activate, in
// child order. The hit test runs again just before each one, so an item hidden by an earlier
// callback is skipped.
bool Menu::pressItemsAt(Vec2 scenePoint) {
    // The items as the touch lands; one may show, hide or move another, or leave the menu.
    std::vector<MenuItem*> items;
    for (const auto& child : children())
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) items.push_back(item);
    bool landed = false;
    for (MenuItem* item : items) {
        if (item->parent() != this || !hits(*item, scenePoint)) continue;
        landed = true;
        item->activate();
    }
    return landed;
}

}  // namespace engine
