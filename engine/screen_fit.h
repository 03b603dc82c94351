// Where the design area lands on a screen of any shape. A screen within
// kStretchTolerance of the design's shape gets the design stretched over it
// in x and y; any other gets one uniform scale that shows the whole design
// area, centred, and the margin left over shows more of the scene's backdrop
// (the renderer draws it). Pixels kept clear (a notch, a browser toolbar)
// are left out of the area the design is fitted to, and become margin.
// Pure arithmetic, shared by the renderer and the mapping of touches.
#pragma once

#include "engine/geometry.h"

namespace engine {

// How far a screen's shape (width over height) may lie from the design's,
// as a share of it, and still have the design stretched over it.
inline constexpr float kStretchTolerance = 0.08f;

// Output pixels at each edge that nothing tappable may lie under.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(Insets, Insets) = default;
};

class ScreenFit {
public:
    ScreenFit() = default;
    // `output`: the drawable's size in pixels.
    ScreenFit(Size design, Size output, Insets keepClear = {});

    // Output pixels (origin top-left, y down) of a point in draw-list space
    // (design units, origin top-left, y down), and back.
    Vec2 toOutput(Vec2 drawPoint) const { return {offsetX_ + drawPoint.x * scaleX_, offsetY_ + drawPoint.y * scaleY_}; }
    Vec2 toDrawSpace(Vec2 outputPixel) const {
        return {(outputPixel.x - offsetX_) / scaleX_, (outputPixel.y - offsetY_) / scaleY_};
    }
    // The design point (origin bottom-left, y up) under an output pixel.
    Vec2 designPointAt(Vec2 outputPixel) const;

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    Size design() const { return design_; }
    Size output() const { return output_; }
    // Whether the design covers the whole output (no margin to fill).
    bool fillsOutput() const;
    // Output pixels per design unit along the denser axis: which set of
    // pictures suits the output.
    float density() const { return scaleX_ > scaleY_ ? scaleX_ : scaleY_; }

private:
    Size design_{1, 1};
    Size output_{1, 1};
    float scaleX_ = 1, scaleY_ = 1;
    float offsetX_ = 0, offsetY_ = 0;
};

}  // namespace engine
