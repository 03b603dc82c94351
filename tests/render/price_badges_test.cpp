// The design lists as the player sees them, drawn by the desktop renderer:
// on every locked design's card in the boat, rod and hook lists, the price
// badge sits at the card's edge and covers none of the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/render/software_canvas.h"
#include "support/game_under_renderer.h"
#include "support/node_alone.h"

namespace {

constexpr int kCanvasWidth = 1096, kCanvasHeight = 640;
constexpr SDL_Color kCardInside{0xd9, 0xf4, 0xff, 255};  // the light blue a design is drawn on
constexpr float kInsideCorner = 12;                      // the rounding of that blue, unscaled

bool near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct DesignList {
    const char* scene;
    int designCount;
    int buttonNumberOffset;  // design k is "designButtons[k + offset]"
    int tagNumberOffset;     // its price tag "priceTags[k + offset]"
};
void PrintTo(const DesignList& list, std::ostream* os) { *os << list.scene; }

class PriceBadges : public ::testing::TestWithParam<DesignList>, protected testing_support::GameUnderRenderer {
protected:
    sdl::SoftwareCanvas canvas{kCanvasWidth, kCanvasHeight, fonts, headless::defaultAssetDir()};

    // Draws the named node alone, shown as the open list shows it.
    void drawShown(const std::string& name) {
        engine::Node* node = game.node(name);
        ASSERT_NE(node, nullptr) << name;
        node->setVisible(true);
        ASSERT_TRUE(testing_support::drawAlone(game, canvas, name));
    }
};

TEST_P(PriceBadges, EveryLockedDesignShowsWholeBesideItsBadge) {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    const DesignList list = GetParam();
    ASSERT_TRUE(game.open(list.scene));
    for (int k = 2; k < list.designCount; ++k) {
        const std::string card = "designButtons[" + std::to_string(k + list.buttonNumberOffset) + "]";
        SCOPED_TRACE(card);
        ASSERT_NO_FATAL_FAILURE(drawShown(card));
        // The card's light blue inside, and the design: what is drawn on it
        // in any other colour.
        int left = kCanvasWidth, right = -1, top = kCanvasHeight, bottom = -1;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                if (near(canvas.pixel(x, y), kCardInside, 6))
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        ASSERT_GT(right - left, 60) << "the list card pictures are not built";
        const float corner = kInsideCorner * game.node(card)->scaleX() + 1;
        auto insideCard = [&](int x, int y) {
            if (x <= left || x >= right || y <= top || y >= bottom) return false;
            const float dx = std::max({0.0f, left + corner - x, x - (right - corner)});
            const float dy = std::max({0.0f, top + corner - y, y - (bottom - corner)});
            return dx * dx + dy * dy < corner * corner;
        };
        std::vector<bool> design(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight);
        int designPixels = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (insideCard(x, y) && !near(canvas.pixel(x, y), kCardInside, 24))
                    design[y * kCanvasWidth + x] = true, ++designPixels;
        ASSERT_GT(designPixels, 300) << "no design on the card";

        ASSERT_NO_FATAL_FAILURE(drawShown("priceTags[" + std::to_string(k + list.tagNumberOffset) + "]"));
        int badgePixels = 0, covered = 0, badgeRight = -1;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const SDL_Color c = canvas.pixel(x, y);
                if (std::max({c.r, c.g, c.b}) <= 40) continue;  // black, or the badge's shadow
                ++badgePixels;
                badgeRight = std::max(badgeRight, x);
                if (design[y * kCanvasWidth + x]) ++covered;
            }
        ASSERT_GT(badgePixels, 300) << "the price tag pictures are not built";
        EXPECT_EQ(covered, 0) << "the price badge covers the design";
        EXPECT_GT(badgeRight, right) << "the badge does not sit at the card's edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, PriceBadges,
                         ::testing::Values(DesignList{"Play1", 6, 1, -1}, DesignList{"Play1a", 10, 0, 0},
                                           DesignList{"Play1b", 10, 0, 0}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
