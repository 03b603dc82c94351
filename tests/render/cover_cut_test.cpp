// Leaving out of earlier pictures what later opaque parts cover: the pixel
// rectangles it works in and the pieces it leaves each batch (what it does to
// a drawn picture: covered_drawing_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/render/cover_cut.h"

using sdl::PixelRect;

namespace {

long long areaOf(const std::vector<PixelRect>& pieces) {
    long long a = 0;
    for (const PixelRect& p : pieces) a += p.area();
    return a;
}

TEST(CoverCut, CountsOnlyPixelsWhoseCentresAreWellInside) {
    struct Case {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        PixelRect inside;
    };
    const Case cases[] = {
        {10, 20, 30, 40, {10, 20, 30, 40}},              // on pixel edges: every centre inside
        {10.5f, 20.5f, 30.5f, 40.5f, {11, 21, 30, 40}},  // edges through centres: those pixels left out
        {10.4f, 20.6f, 30.6f, 40.4f, {10, 21, 31, 40}},
        {-5, -5, 3.2f, 2.7f, {-5, -5, 3, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::pixelsSurelyInside(c.x0, c.y0, c.x1, c.y1), c.inside) << c.x0;
    // What a triangle could touch is never less than the pixels inside.
    const PixelRect reached = sdl::pixelsReached(10.5f, 20.5f, 30.5f, 40.5f);
    EXPECT_LE(reached.x0, 10);
    EXPECT_GE(reached.x1, 31);
}

TEST(CoverCut, CutsACoverOutOfPiecesOnlyWhereThatPays) {
    struct Case {
        const char* what = "";
        PixelRect cover;
        int mostPieces = 0;
        bool cut = false;
        int piecesLeft = 0;
    };
    const PixelRect piece{0, 0, 200, 100};
    const Case cases[] = {
        {"a band across the bottom", {-10, 60, 210, 120}, 4, true, 1},
        {"a block in the middle", {50, 20, 150, 80}, 4, true, 4},
        {"a block in the middle, at most three pieces", {50, 20, 150, 80}, 3, false, 1},
        {"all of it", {-1, -1, 201, 101}, 4, true, 0},
        {"too little to pay", {0, 0, 60, 60}, 4, false, 1},
        {"beside it", {200, 0, 300, 100}, 4, false, 1},
    };
    std::vector<PixelRect> scratch;
    for (const Case& c : cases) {
        std::vector<PixelRect> pieces{piece};
        EXPECT_EQ(sdl::cutOut(pieces, c.cover, c.mostPieces, 4096, scratch), c.cut) << c.what;
        ASSERT_EQ(static_cast<int>(pieces.size()), c.piecesLeft) << c.what;
        // The pieces are what is left of the rectangle: none overlaps the cover or another.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const PixelRect& a = pieces[i];
                const PixelRect& b = pieces[j];
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << c.what;
            }
        }
        if (c.cut) {
            const PixelRect& k = c.cover;
            const long long covered =
                PixelRect{std::max(0, k.x0), std::max(0, k.y0), std::min(200, k.x1), std::min(100, k.y1)}.area();
            EXPECT_EQ(areaOf(pieces), piece.area() - covered) << c.what;
        }
    }
}

TEST(CoverCut, EachBatchShowsWhatTheLaterCoversLeaveIt) {
    // 0: a backdrop over the whole output; 1: a picture wholly under the
    // strips; 2, 3: two strips side by side, opaque from row 300 down, that
    // meet at a column neither covers; 4: a translucent picture over them.
    sdl::CoverCut cut;
    cut.begin(5, 1000, 600);
    cut.setBounds(0, {0, 0, 1000, 600});
    cut.setBounds(1, {100, 400, 300, 500});
    cut.setBounds(2, {-400, 250, 500, 600});
    cut.addCover(2, {-400, 300, 500, 600});
    cut.setBounds(3, {500, 250, 1400, 600});
    cut.addCover(3, {501, 300, 1400, 600});
    cut.setBounds(4, {400, 200, 600, 500});
    cut.solve();

    for (int b : {2, 3, 4}) EXPECT_TRUE(cut.whole(b)) << b;
    ASSERT_FALSE(cut.whole(1));
    EXPECT_EQ(cut.pieceCount(1), 0);
    ASSERT_FALSE(cut.whole(0));
    // The backdrop shows above the strips and in the column where they meet.
    const std::vector<PixelRect> backdrop(cut.pieces(0), cut.pieces(0) + cut.pieceCount(0));
    EXPECT_EQ(areaOf(backdrop), 1000LL * 300 + 300);
    for (const PixelRect& p : backdrop) EXPECT_TRUE(p.y1 <= 300 || (p.x0 == 500 && p.x1 == 501)) << p.x0;
    EXPECT_EQ(cut.leftOut(), 1000LL * 600 - areaOf(backdrop) + 200LL * 100);
}

}  // namespace
