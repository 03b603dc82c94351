// Text labels: measured through the platform so layout matches what is drawn.
#include "engine/text_label.h"

#include "engine/draw_list.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {

TextLabel::TextLabel(const std::string& text, const std::string& font, int size) {
    texture_.kind = Texture::Kind::Text;
    texture_.file = font;
    texture_.fontSize = size;
    texture_.text = text;
    measure();
}

void TextLabel::setText(const std::string& text) {
    if (text == texture_.text) return;
    texture_.text = text;
    ++texture_.version;
    measure();
}

void TextLabel::measure() {
    TextMeasurer* m = Runtime::current().services().text;
    if (m) {
        texture_.size = m->measure(texture_.file, texture_.fontSize, texture_.text);
    } else {
        // Without a measurer (the headless backend) the size is estimated from
        // the glyph count: deterministic, and no font is needed.
        texture_.size = {0.55f * texture_.fontSize * static_cast<float>(texture_.text.size()),
                         1.25f * texture_.fontSize};
    }
    setContentSize(texture_.size);
}

void TextLabel::drawSelf(DrawList& out, const Affine& toScene, float opacity) const {
    drawTexturedRect(out, &texture_, toScene, contentSize(), flipX(), color(), opacity);
}

}  // namespace engine
