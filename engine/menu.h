// Menus of image buttons: the one way the game makes something tappable. A
// menu's items act at one of two moments, chosen when the menu is made:
// - on release, the usual button: an item acts when a touch that began on it
//   ends on it, and shows its pressed image while pressed;
// - on press, for lists that answer the finger as it lands: every item under
//   the touch acts at once, in the order the items were added, each tested as
//   it is reached, so an item that an earlier one shows is reached by the same
//   touch.
// Hidden items, items under a hidden ancestor and items scaled to 0 take no
// touch. Each touch is tested against the item's bounding box in the item's own
// parent space, so items in moved or scaled popups work. A touch that lands on
// no item goes on to the listeners below the menu.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

struct Texture;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    MenuItem(const std::string& normalImage, const std::string& pressedImage, Callback callback);
    static std::unique_ptr<MenuItem> make(const std::string& normalImage, const std::string& pressedImage,
                                          Callback callback) {
        return std::make_unique<MenuItem>(normalImage, pressedImage, std::move(callback));
    }
    void setCallback(Callback c) { callback_ = std::move(c); }
    void activate();
    void setPressed(bool p) { pressed_ = p; }
    bool pressed() const { return pressed_; }
    bool takesTouches() const;
    const std::string& normalImage() const { return normalImage_; }
    const std::string& pressedImage() const { return pressedImage_; }

protected:
    void drawSelf(DrawList& out, const Affine& toScene, float opacity) const override;

private:
    std::string normalImage_, pressedImage_;
    const Texture* normal_ = nullptr;
    const Texture* pressedTexture_ = nullptr;
    Callback callback_;
    bool pressed_ = false;
};

class Menu : public Node {
public:
    enum class Trigger { Release, Press };

    explicit Menu(Trigger trigger = Trigger::Release);
    static std::unique_ptr<Menu> make(Trigger trigger = Trigger::Release) { return std::make_unique<Menu>(trigger); }
    MenuItem* addItem(std::unique_ptr<MenuItem> item) { return addChild(std::move(item)); }

private:
    void trackReleases();
    void actOnPresses();
    // The top-most item that takes the touch at `scenePoint`, or null.
    MenuItem* itemAt(Vec2 scenePoint) const;
    // Every item that takes the touch at `scenePoint` acts, in the order of adding.
    bool pressItemsAt(Vec2 scenePoint);

    MenuItem* tracked_ = nullptr;
};

}  // namespace engine
