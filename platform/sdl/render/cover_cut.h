// What each batch of a draw list still shows once the later batches' opaque
// parts are drawn over it. A pixel an opaque part covers ends up the same
// whatever was drawn there before, so the earlier batches need not fill it:
// a batch wholly covered is left out, one partly covered is drawn only inside
// the pieces of the output left to it, through the clip rectangle, so every
// pixel it does draw is drawn exactly as before. All of it is in whole output
// pixels, judged on the safe side: a cover counts only the pixels whose
// centres lie well inside its part, a batch's bounds every pixel its
// triangles could reach.
#pragma once

#include <vector>

namespace sdl {

// Output pixels x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

// The pixels whose centres lie inside the rectangle [x0, x1) x [y0, y1) of
// output coordinates, with room for the rasteriser's rounding of its corners.
PixelRect pixelsSurelyInside(float x0, float y0, float x1, float y1);
// Every pixel a triangle within that rectangle could touch.
PixelRect pixelsReached(float x0, float y0, float x1, float y1);

class CoverCut {
public:
    // Starts a list of `batches` batches drawn on an output of w x h pixels.
    void begin(int batches, int w, int h);
    // The pixels batch `batch` could touch.
    void setBounds(int batch, const PixelRect& bounds);
    // Pixels batch `batch` surely fills with opaque colour, whatever was drawn before.
    void addCover(int batch, const PixelRect& cover);
    // Works out, from the last batch back to the first, what each one shows.
    void solve();

    // Whether batch `batch` is drawn as it is, without a clip rectangle.
    bool whole(int batch) const { return shown_[batch].whole; }
    // Otherwise, the pieces it is drawn in (none: it is wholly covered).
    const PixelRect* pieces(int batch) const { return rects_.data() + shown_[batch].first; }
    int pieceCount(int batch) const { return shown_[batch].count; }
    // The pixels left out of the batches' bounds, all batches together.
    long long leftOut() const { return leftOut_; }

private:
    struct Cover {
        int batch = 0;
        PixelRect rect;
    };
    struct Shown {
        PixelRect bounds;
        bool whole = true;
        int first = 0, count = 0;
    };
    PixelRect output_;
    long long leftOut_ = 0;
    std::vector<Shown> shown_;
    std::vector<Cover> covers_;  // in batch order
    std::vector<PixelRect> rects_;
    std::vector<PixelRect> laterCovers_;  // solve's covers so far, largest first
    std::vector<PixelRect> pieces_, cut_;
};

// Takes `cover` out of `pieces` (disjoint rectangles) when what is left is at
// most `mostPieces` rectangles and at least `leastPixels` pixels are taken;
// otherwise leaves them as they are. Whether it took them out.
bool cutOut(std::vector<PixelRect>& pieces, const PixelRect& cover, int mostPieces, long long leastPixels,
            std::vector<PixelRect>& scratch);

}  // namespace sdl
