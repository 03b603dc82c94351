// Menus of image buttons. An item is activated when a touch that began on it
// ends on it; while pressed it shows its pressed image. Hidden items, items under
// a hidden ancestor and items scaled to 0 take no touch. Each touch is tested
// against the item's bounding box in the item's own parent space, so items in
// moved or scaled popups work.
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
    Menu();
    static std::unique_ptr<Menu> make() { return std::make_unique<Menu>(); }
    MenuItem* addItem(std::unique_ptr<MenuItem> item) { return addChild(std::move(item)); }

private:
    MenuItem* itemAt(Vec2 scenePoint) const;
    MenuItem* tracked_ = nullptr;
};

}  // namespace engine
