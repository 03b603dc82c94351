// A node that shows one image at its own size.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& image);
    static std::unique_ptr<Sprite> make(const std::string& image) { return std::make_unique<Sprite>(image); }

    // Changes the picture through the texture cache and sets the content size to
    // the image's size; position, anchor, scale, rotation, visibility and running
    // actions stay as they are.
    void setImage(const std::string& image);
    const std::string& image() const { return texture_->file; }
    const Texture* texture() const { return texture_; }
    // A tile of an endless strip whose pattern repeats every `period` scene
    // units along x: a screen wider than the design shows the strip's next
    // tiles beside it (0, as made: the picture stands alone).
    void setRepeatsEvery(float period) { repeatsEvery_ = period; }
    float repeatsEvery() const { return repeatsEvery_; }

protected:
    void drawSelf(DrawList& out, const Affine& toScene, float opacity) const override;

private:
    const Texture* texture_ = nullptr;  // never none: the cache makes one for any name, holding the name
    float repeatsEvery_ = 0;
};

// Appends a quad covering `size` in node space with the whole texture.
void drawTexturedRect(DrawList& out, const Texture* texture, const Affine& toScene, Size size, bool flipX, Color3 color,
                      float opacity, float uMax = 1.0f);

}  // namespace engine
