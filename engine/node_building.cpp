/*
 * Builds menus, sprites and menu items in one call each: the node is made, then addNamed names,
 * places and attaches it. The parent owns the result, so callers get a pointer they must not
 * delete.
 */
#include "engine/node_building.h"

namespace engine {

Menu* addMenu(Node* parent, const std::string& name, int z, Menu::Trigger trigger) {
    return addNamed(parent, Menu::make(trigger), name, {0, 0}, z);
}

Sprite* addSprite(Node* parent, const std::string& image, const std::string& name, Vec2 at, int z) {
    return addNamed(parent, Sprite::make(image), name, at, z);
}

MenuItem* addMenuItem(Menu* menu, const std::string& normal, const std::string& pressed, const std::string& name,
                      Vec2 at, MenuItem::Callback callback, int z) {
    return addNamed(menu, MenuItem::make(normal, pressed, std::move(callback)), name, at, z);
}

}  // namespace engine
