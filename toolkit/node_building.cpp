/*
 * Names and places a sprite before its parent takes ownership; the caller gets a non-owning
 * pointer.
 */
#include "toolkit/node_building.h"

engine::Sprite* addSprite(engine::Node* parent, const std::string& image, const std::string& name, engine::Vec2 at,
                          int z) {
    auto sprite = engine::Sprite::make(image);
    sprite->setName(name);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}
