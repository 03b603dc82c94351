// The one-line builders every scene uses: a node (a sprite made from an image,
// a menu item made from its normal and pressed images, or any node made by the
// caller) given its member name, so tests and the simulator can find it, placed
// and added to its parent.
#pragma once

#include <memory>
#include <string>

#include "engine/menu.h"
#include "engine/sprite.h"

namespace engine {

template <class T>
T* addNamed(Node* parent, std::unique_ptr<T> node, const std::string& name, Vec2 at, int z) {
    node->setName(name);
    node->setPosition(at);
    return parent->addChild(std::move(node), z);
}

// An empty menu at the parent's origin, whose items act on release or on press.
Menu* addMenu(Node* parent, const std::string& name, int z, Menu::Trigger trigger = Menu::Trigger::Release);

Sprite* addSprite(Node* parent, const std::string& image, const std::string& name, Vec2 at, int z);

MenuItem* addMenuItem(Menu* menu, const std::string& normal, const std::string& pressed, const std::string& name,
                      Vec2 at, MenuItem::Callback callback, int z = 0);

}  // namespace engine
