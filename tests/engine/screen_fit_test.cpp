// Where the design lands on screens of every shape: stretched when the shape
// is close to the design's, else one scale for both axes, centred, and clear
// of the edges a platform keeps free; touches map back through the same fit.
#include <gtest/gtest.h>

#include "engine/screen_fit.h"

using namespace engine;

namespace {

constexpr Size kDesign{1096, 640};

struct Shape {
    const char* name;
    Size output;
    bool stretched;
};

class Shapes : public ::testing::TestWithParam<Shape> {};

TEST_P(Shapes, NearTheDesignsShapeItStretchesElseOneScaleShowsTheWholeDesignCentred) {
    const Shape s = GetParam();
    const ScreenFit fit(kDesign, s.output);
    const Vec2 topLeft = fit.toOutput({0, 0}), bottomRight = fit.toOutput({kDesign.width, kDesign.height});
    if (s.stretched) {
        EXPECT_TRUE(fit.fillsOutput());
        EXPECT_FLOAT_EQ(topLeft.x, 0);
        EXPECT_FLOAT_EQ(bottomRight.x, s.output.width);
        EXPECT_FLOAT_EQ(bottomRight.y, s.output.height);
        return;
    }
    EXPECT_FLOAT_EQ(fit.scaleX(), fit.scaleY()) << "a circle stays a circle";
    EXPECT_FALSE(fit.fillsOutput());
    // The whole design shows, touching two opposite edges, centred between the others.
    EXPECT_GE(topLeft.x, 0);
    EXPECT_GE(topLeft.y, 0);
    EXPECT_LE(bottomRight.x, s.output.width + 0.01f);
    EXPECT_LE(bottomRight.y, s.output.height + 0.01f);
    const bool touchesSides = bottomRight.x - topLeft.x > s.output.width - 1;
    const bool touchesTopAndBottom = bottomRight.y - topLeft.y > s.output.height - 1;
    EXPECT_TRUE(touchesSides || touchesTopAndBottom);
    EXPECT_NEAR(topLeft.x, s.output.width - bottomRight.x, 1);
    EXPECT_NEAR(topLeft.y, s.output.height - bottomRight.y, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenFit, Shapes,
    ::testing::Values(Shape{"design", {1096, 640}, true}, Shape{"hd_3_8_percent", {1920, 1080}, true},
                      Shape{"wider_by_7_7_percent", {1180, 640}, true}, Shape{"taller_by_7_percent", {1096, 684}, true},
                      Shape{"wider_by_9_4_percent", {1200, 640}, false}, Shape{"phone_19_5_by_9", {844, 390}, false},
                      Shape{"phone_dense", {2532, 1170}, false}, Shape{"tablet_4_by_3", {1024, 768}, false},
                      Shape{"upright", {390, 844}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFit, ATouchMapsBackToTheDesignPointDrawnUnderIt) {
    for (Size output : {Size{1096, 640}, Size{844, 390}, Size{2048, 1536}, Size{1920, 1080}}) {
        const ScreenFit fit(kDesign, output, {47, 0, 0, 0});
        for (Vec2 p : {Vec2{0, 0}, Vec2{548, 320}, Vec2{78, 590}, Vec2{1096, 640}}) {
            const Vec2 drawn = fit.toOutput({p.x, kDesign.height - p.y});
            const Vec2 back = fit.designPointAt(drawn);
            EXPECT_NEAR(back.x, p.x, 0.01f) << output.width << "x" << output.height;
            EXPECT_NEAR(back.y, p.y, 0.01f) << output.width << "x" << output.height;
        }
        EXPECT_NEAR(fit.designPointAt(fit.toOutput({548, 320})).x, 548, 0.01f);
    }
}

TEST(ScreenFit, TheDesignKeepsClearOfTheEdgesItIsToldToAvoid) {
    // A 47-pixel notch on the left of a phone held sideways, and of a screen of the design's shape.
    for (Size output : {Size{844, 390}, Size{1096, 640}, Size{1024, 768}}) {
        const ScreenFit fit(kDesign, output, {47, 0, 0, 20});
        EXPECT_GE(fit.toOutput({0, 0}).x, 47 - 0.01f);
        EXPECT_LE(fit.toOutput({0, kDesign.height}).y, output.height - 20 + 0.01f);
        EXPECT_LE(fit.toOutput({kDesign.width, 0}).x, output.width + 0.01f);
    }
    // The design's own shape less the notch is still close enough to stretch into what is left.
    const ScreenFit nearly(kDesign, {1096, 640}, {47, 0, 0, 0});
    EXPECT_FLOAT_EQ(nearly.offsetX(), 47);
    EXPECT_FLOAT_EQ(nearly.scaleX(), (1096.0f - 47) / 1096);
    EXPECT_FLOAT_EQ(nearly.scaleY(), 1);
}

TEST(ScreenFit, InsetsThatLeaveNoRoomAreIgnored) {
    const ScreenFit fit(kDesign, {1096, 640}, {600, 0, 600, 0});
    EXPECT_TRUE(fit.fillsOutput());
    EXPECT_FLOAT_EQ(fit.scaleX(), 1);
}

TEST(ScreenFit, DensityIsOutputPixelsPerDesignUnit) {
    EXPECT_FLOAT_EQ(ScreenFit(kDesign, {1096, 640}).density(), 1);
    EXPECT_NEAR(ScreenFit(kDesign, {2532, 1170}).density(), 1170.0f / 640, 1e-4f);
    EXPECT_NEAR(ScreenFit(kDesign, {2048, 1536}).density(), 2048.0f / 1096, 1e-4f);
}

}  // namespace
