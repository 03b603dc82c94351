// The horizontal bar indicator.
#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {

// Draws an image up to a percentage of itself; the texture comes from the live Runtime, which must
// exist first.
ProgressBar::ProgressBar(const std::string& image) : image_(image) {
    texture_ = Runtime::current().textures().image(image);
    setContentSize(texture_->size);
}

void ProgressBar::drawSelf(DrawList& out, const Affine& toScene, float opacity) const {
    // setPercent stores numbers unchecked, so the limit falls here: 150 draws as 1.
    float fraction = std::clamp(percent_ / 100.0f, 0.0f, 1.0f);
    drawTexturedRect(out, texture_, toScene, contentSize(), flipX(), color(), opacity, fraction);
}

}  // namespace engine
