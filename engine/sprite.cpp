// Sprites and the shared textured-rectangle drawing used by every picture node.
#include "engine/sprite.h"

#include <cmath>

#include "engine/draw_list.h"
#include "engine/runtime.h"

namespace engine {

Sprite::Sprite(const std::string& image) { setImage(image); }

void Sprite::setImage(const std::string& image) {
    texture_ = Runtime::current().textures().image(image);
    setContentSize(texture_->size);
}

void Sprite::drawSelf(DrawList& out, const Affine& toScene, float opacity) const {
    // Counted before drawing, so only the quad this sprite adds is repeated; when the draw is
    // skipped, as at zero opacity, nothing lies past this index.
    const std::size_t first = out.quadCount();
    drawTexturedRect(out, texture_, toScene, contentSize(), flipX(), color(), opacity);
    if (repeatsEvery_ > 0) out.repeatQuadsFrom(first, repeatsEvery_);
}

void drawTexturedRect(DrawList& out, const Texture* texture, const Affine& toScene, Size size, bool flipX, Color3 color,
                      float opacity, float uMax) {
    if (!texture || size.width <= 0 || size.height <= 0 || opacity <= 0 || uMax <= 0) return;
    // The quad narrows along with its share of the texture, so a partial picture is cut off, not
    // squeezed: width 200 at uMax 0.25 draws 50 units.
    float w = size.width * uMax;
    Vec2 corners[4] = {toScene.apply({0, 0}), toScene.apply({w, 0}), toScene.apply({w, size.height}),
                       toScene.apply({0, size.height})};
    Vec2 uvMin{0, 1}, uvMax{uMax, 0};
    if (flipX) {
        // Mirrored, u runs down from the right edge: uMax 0.25 spans 1 to 0.75, and the full
        // picture 1 to 0.
        uvMin.x = 1;
        uvMax.x = 1 - uMax;
    }
    // Rounds to nearest, so 0.5 gives 128; opacity must not exceed 1 to fit eight bits.
    auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255.0f));
    out.addQuad(texture, Blend::Alpha, corners, uvMin, uvMax, color, alpha);
}

}  // namespace engine
