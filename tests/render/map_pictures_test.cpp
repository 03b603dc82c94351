// The level map's pictures and the hand hints as the player sees them, drawn
// by the desktop renderer: the map's two pages show their islands in
// different places; on the map the hand points at the boat from beside it,
// covering neither the boat nor the cat and never cut off by the screen's
// edge; in level 1 its fingertip lands where the hint's position says the tap
// goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "platform/sdl/render/software_canvas.h"
#include "support/game_under_renderer.h"
#include "support/node_alone.h"

namespace {

constexpr int kWidth = 1096, kHeight = 640;

struct Pixel {
    int x, y;  // from the top-left of the screen
};

class MapPictures : public ::testing::Test, protected testing_support::GameUnderRenderer {
protected:
    sdl::SoftwareCanvas canvas{kWidth, kHeight, fonts, headless::defaultAssetDir()};

    // The screen pixels `node` alone draws on, over black, with everything
    // else in its scene hidden, that `counts` accepts (by default every one
    // not black).
    std::vector<Pixel> drawnBy(
        const std::string& name, bool (*counts)(SDL_Color) = [](SDL_Color c) {
            return std::max({c.r, c.g, c.b}) > 24;
        }) {
        if (!testing_support::drawAlone(game, canvas, name)) return {};
        std::vector<Pixel> drawn;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (counts(canvas.pixel(x, y))) drawn.push_back({x, y});
            }
        return drawn;
    }
};

TEST_F(MapPictures, PageTwoHasItsIslandsElsewhere) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    auto sand = [](SDL_Color c) { return c.r > 200 && c.b < 170; };
    ASSERT_TRUE(game.open("Selection1"));
    const std::vector<Pixel> one = drawnBy("pageOneBackground", sand);
    game.store().setInt("level", 8);  // page two at once
    ASSERT_TRUE(game.open("Selection1"));
    const std::vector<Pixel> two = drawnBy("pageTwoBackground", sand);
    ASSERT_GT(one.size(), 20000u) << "the map pictures are not built";
    ASSERT_GT(two.size(), 20000u) << "page two shows no islands";

    std::vector<bool> onPageOne(static_cast<std::size_t>(kWidth) * kHeight);
    for (Pixel p : one) onPageOne[p.y * kWidth + p.x] = true;
    const auto same = std::count_if(two.begin(), two.end(), [&](Pixel p) { return onPageOne[p.y * kWidth + p.x]; });
    EXPECT_LT(same, static_cast<long>(two.size()) / 3) << "page two's islands lie where page one's do";
}

TEST_F(MapPictures, OnTheMapTheHandPointsAtTheBoatFromBesideIt) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    std::size_t wholeHand = 0;
    for (int level = 0; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        game.store().setInt("level", level);
        ASSERT_TRUE(game.open("Selection1"));
        game.wait(level == 7 ? 1.1 : 0);  // page two slides in
        const std::vector<Pixel> boat = drawnBy("boatMarker"), hand = drawnBy("handHint");
        ASSERT_GT(boat.size(), 4000u) << "the map pictures are not built";

        std::vector<bool> isBoat(static_cast<std::size_t>(kWidth) * kHeight);
        int left = kWidth, right = 0, top = kHeight, bottom = 0;
        for (Pixel p : boat) {
            isBoat[p.y * kWidth + p.x] = true;
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        const auto covered =
            std::count_if(hand.begin(), hand.end(), [&](Pixel p) { return isBoat[p.y * kWidth + p.x]; });
        EXPECT_LT(covered, static_cast<long>(boat.size()) / 50) << "the hand covers the boat or the cat";
        constexpr int kReach = 14;
        EXPECT_TRUE(std::any_of(hand.begin(), hand.end(), [&](Pixel p) {
            return p.x >= left - kReach && p.x <= right + kReach && p.y >= top - kReach && p.y <= bottom + kReach;
        })) << "the hand does not reach the boat";

        // The same hand everywhere: none of it is cut off by the screen's edge.
        if (level == 0) wholeHand = hand.size();
        EXPECT_NEAR(static_cast<double>(hand.size()), static_cast<double>(wholeHand), wholeHand * 0.02);
    }
}

TEST_F(MapPictures, InLevelOneTheFingertipLandsOnTheHintsPoint) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    ASSERT_TRUE(game.open("Play2"));
    game.wait(3.0);  // the hint shows, before its first bob
    engine::Node* hint = game.node("castHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->visibleInTree());
    const engine::Vec2 at = hint->position();
    const std::vector<Pixel> hand = drawnBy("castHint");
    ASSERT_GT(hand.size(), 4000u) << "the hand picture is not built";

    // The hand points down: its fingertip is its lowest point.
    const int tipRow = std::max_element(hand.begin(), hand.end(), [](Pixel a, Pixel b) { return a.y < b.y; })->y;
    double sumX = 0;
    int tipPixels = 0;
    for (Pixel p : hand)
        if (p.y >= tipRow - 3) sumX += p.x, ++tipPixels;
    EXPECT_NEAR(tipRow, kHeight - at.y, 3);
    EXPECT_NEAR(sumX / tipPixels, at.x, 5);
}

}  // namespace
