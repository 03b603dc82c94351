// A line of text from a font file. The node's colour is the text colour.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class TextLabel : public Node {
public:
    TextLabel(const std::string& text, const std::string& font, int size);
    static std::unique_ptr<TextLabel> make(const std::string& text, const std::string& font, int size) {
        return std::make_unique<TextLabel>(text, font, size);
    }
    void setText(const std::string& text);
    const std::string& text() const { return texture_.text; }
    const std::string& font() const { return texture_.file; }
    int fontSize() const { return texture_.fontSize; }

protected:
    void drawSelf(DrawList& out, const Affine& toScene, float opacity) const override;

private:
    void measure();
    Texture texture_;
};

}  // namespace engine
