// Cutting the covered pixels out of earlier batches, rectangle by rectangle.
#include "platform/sdl/render/cover_cut.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

// How far inside a part a pixel centre must lie to count as covered: well
// beyond where a rasteriser may round a corner to (1/256 pixel on llvmpipe).
constexpr float kCentreMargin = 1.0f / 16;
// A batch is drawn in at most this many pieces; each is one more draw call.
constexpr int kMostPieces = 4;
// A cover is cut out only where it takes at least this many pixels.
constexpr long long kLeastPixels = 4096;

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

PixelRect pixelsSurelyInside(float x0, float y0, float x1, float y1) {
    // Pixel x's centre is x + 1/2.
    auto first = [](float edge) { return static_cast<int>(std::ceil(edge + kCentreMargin - 0.5f)); };
    auto pastLast = [](float edge) { return static_cast<int>(std::floor(edge - kCentreMargin - 0.5f)) + 1; };
    return {first(x0), first(y0), pastLast(x1), pastLast(y1)};
}

PixelRect pixelsReached(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

bool cutOut(std::vector<PixelRect>& pieces, const PixelRect& cover, int mostPieces, long long leastPixels,
            std::vector<PixelRect>& scratch) {
    scratch.clear();
    long long taken = 0;
    for (const PixelRect& p : pieces) {
        const PixelRect c = intersection(p, cover);
        if (c.empty()) {
            scratch.push_back(p);
            continue;
        }
        taken += c.area();
        // What is left of p: the rows above and below the cover, then beside it.
        if (p.y0 < c.y0) scratch.push_back({p.x0, p.y0, p.x1, c.y0});
        if (c.y1 < p.y1) scratch.push_back({p.x0, c.y1, p.x1, p.y1});
        if (p.x0 < c.x0) scratch.push_back({p.x0, c.y0, c.x0, c.y1});
        if (c.x1 < p.x1) scratch.push_back({c.x1, c.y0, p.x1, c.y1});
    }
    if (taken == 0 || taken < leastPixels || static_cast<int>(scratch.size()) > mostPieces) return false;
    pieces.swap(scratch);
    return true;
}

void CoverCut::begin(int batches, int w, int h) {
    output_ = {0, 0, w, h};
    shown_.assign(static_cast<std::size_t>(batches), Shown{});
    covers_.clear();
}

void CoverCut::setBounds(int batch, const PixelRect& bounds) { shown_[batch].bounds = intersection(bounds, output_); }

void CoverCut::addCover(int batch, const PixelRect& cover) {
    const PixelRect inside = intersection(cover, output_);
    if (!inside.empty()) covers_.push_back({batch, inside});
}

void CoverCut::solve() {
    rects_.clear();
    laterCovers_.clear();
    leftOut_ = 0;
    auto cover = covers_.rbegin();
    for (int b = static_cast<int>(shown_.size()) - 1; b >= 0; --b) {
        Shown& s = shown_[b];
        s.whole = true;
        pieces_.assign(1, s.bounds);
        if (!s.bounds.empty())
            for (const PixelRect& c : laterCovers_) {
                if (pieces_.empty()) break;
                if (cutOut(pieces_, c, kMostPieces, kLeastPixels, cut_)) s.whole = false;
            }
        if (!s.whole) {
            s.first = static_cast<int>(rects_.size());
            s.count = static_cast<int>(pieces_.size());
            rects_.insert(rects_.end(), pieces_.begin(), pieces_.end());
            leftOut_ += s.bounds.area();
            for (const PixelRect& p : pieces_) leftOut_ -= p.area();
        }
        // This batch's covers hide what comes before it; the largest are tried first.
        for (; cover != covers_.rend() && cover->batch == b; ++cover) {
            auto at = std::upper_bound(laterCovers_.begin(), laterCovers_.end(), cover->rect,
                                       [](const PixelRect& a, const PixelRect& c) { return a.area() > c.area(); });
            laterCovers_.insert(at, cover->rect);
        }
    }
}

}  // namespace sdl
