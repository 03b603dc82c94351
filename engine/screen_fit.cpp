// The design area's place on the output: stretched when the shapes nearly
// agree, else one scale for both axes, centred in what is kept clear.
#include "engine/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenFit::ScreenFit(Size design, Size output, Insets keepClear) : design_(design), output_(output) {
    if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) return;
    // Insets that leave nothing are ignored rather than trusted.
    float left = std::max(keepClear.left, 0.0f), right = std::max(keepClear.right, 0.0f);
    float top = std::max(keepClear.top, 0.0f), bottom = std::max(keepClear.bottom, 0.0f);
    if (left + right >= output.width) left = right = 0;
    if (top + bottom >= output.height) top = bottom = 0;
    const float w = output.width - left - right, h = output.height - top - bottom;
    const float shape = (w / h) / (design.width / design.height);
    if (std::max(shape, 1 / shape) <= 1 + kStretchTolerance) {
        scaleX_ = w / design.width;
        scaleY_ = h / design.height;
        offsetX_ = left;
        offsetY_ = top;
        return;
    }
    const float scale = std::min(w / design.width, h / design.height);
    scaleX_ = scaleY_ = scale;
    // On whole pixels, so pictures drawn one texel to a pixel stay exact.
    offsetX_ = std::round(left + (w - design.width * scale) / 2);
    offsetY_ = std::round(top + (h - design.height * scale) / 2);
}

Vec2 ScreenFit::designPointAt(Vec2 outputPixel) const {
    const Vec2 p = toDrawSpace(outputPixel);
    return {p.x, design_.height - p.y};
}

bool ScreenFit::fillsOutput() const {
    constexpr float kHalfPixel = 0.5f;
    return offsetX_ < kHalfPixel && offsetY_ < kHalfPixel &&
           offsetX_ + design_.width * scaleX_ > output_.width - kHalfPixel &&
           offsetY_ + design_.height * scaleY_ > output_.height - kHalfPixel;
}

}  // namespace engine
