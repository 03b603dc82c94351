// A plain rectangle of the node's colour and content size, drawn untextured
// (backdrops of the desktop's own cards, and test pictures).
#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace sdl {

class SolidRect : public engine::Node {
public:
    SolidRect(engine::Size size, engine::Color3 color) {
        setContentSize(size);
        setColor(color);
    }
    static std::unique_ptr<SolidRect> make(engine::Size size, engine::Color3 color) {
        return std::make_unique<SolidRect>(size, color);
    }

protected:
    void drawSelf(engine::DrawList& out, const engine::Affine& toScene, float opacity) const override {
        engine::drawTexturedRect(out, engine::runtime().textures().solid(), toScene, contentSize(), false, color(),
                                 opacity);
    }
};

}  // namespace sdl
