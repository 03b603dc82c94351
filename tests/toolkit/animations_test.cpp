// The Animations helpers: the computed ones by tables of cases (swipes, hit
// rectangles, angles, durations, the position read-out, the unlock), the motion
// loops by their timelines, the picture swap and the wandering sparkle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "support/toolkit_scene.h"
#include "toolkit/animations.h"

using namespace engine;
using testing_support::ToolkitScene;

namespace {

// Runs tables of inputs through parameterised suites, where a row carries its expected result and
// the operator<< beside its struct gives the text for a failed case. Helpers that are plain
// arithmetic on a node are called on a bare Node, while those that need a layer, a store or
// running actions use ToolkitScene. There start() sets time zero and at() steps forward in whole
// frames at 60 a second, never back, so checks within a test must be in order of time.
struct SwipeCase {
    Vec2 start, end;
    float threshold;
    // The expected return value: 0 for no swipe, 1 up, 2 right, 3 left, 4 down.
    int direction;
};

std::ostream& operator<<(std::ostream& out, const SwipeCase& c) {
    return out << "(" << c.start.x << "," << c.start.y << ")->(" << c.end.x << "," << c.end.y << ") threshold "
               << c.threshold;
}

// Thresholds are shares of the game's design area, so a game runs.
class Swipe : public ::testing::TestWithParam<SwipeCase> {
protected:
    headless::HeadlessGame game{whiskerbayGame(), testing_support::unlaunched()};
};

TEST_P(Swipe, ClassifiesTheDragByItsDominantAxis) {
    auto c = GetParam();
    EXPECT_EQ(Animations::swipeGestureDetector(c.start, c.end, c.threshold), c.direction);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, Swipe,
    ::testing::Values(SwipeCase{{100, 100}, {400, 120}, 10, 2},  // right: 300 is 27.4 % of the width
                      SwipeCase{{100, 100}, {400, 120}, 30, 0},  // ...not beyond 30 %
                      SwipeCase{{100, 100}, {120, 300}, 10, 1},  // up: 200 is 31.25 % of the height
                      SwipeCase{{400, 120}, {100, 100}, 10, 3},  // left
                      SwipeCase{{120, 300}, {100, 100}, 10, 4},  // down
                      SwipeCase{{120, 300}, {100, 100}, 32, 0},
                      SwipeCase{{0, 0}, {300, 300}, 1, 0},    // no dominant axis
                      SwipeCase{{0, 0}, {-100, -90}, 10, 0},  // dominant x only 9.1 %, y's 14 % does not count
                      SwipeCase{{0, 0}, {0, 0}, 0, 0},
                      SwipeCase{{500, 300}, {500, 299}, 0, 4}));  // any travel beyond a zero threshold

struct RectCase {
    Vec2 position;
    Size size;
    // `a` and `b` shift the rectangle's lower left corner in x and y; `c` and `d` are added to its
    // width and height, and may be negative.
    int a, b, c, d;
    Rect expected;
};

std::ostream& operator<<(std::ostream& out, const RectCase& c) {
    return out << c.size.width << "x" << c.size.height << " at (" << c.position.x << "," << c.position.y << ") with "
               << c.a << "," << c.b << "," << c.c << "," << c.d;
}

// WithParamInterface is used instead of TestWithParam because ToolkitScene already derives from
// ::testing::Test, and a second Test base would make the fixture ambiguous.
class HitRectangle : public ToolkitScene, public ::testing::WithParamInterface<RectCase> {};

// Centred on the position, from the unscaled size, whatever the scale, rotation or anchor.
TEST_P(HitRectangle, IsTheUnscaledBoxShiftedAndGrown) {
    auto c = GetParam();
    start();
    auto* sprite = layer()->addChild(Sprite::make("t_small.png"));
    auto* bar = layer()->addChild(ProgressBar::make("t_small.png"));
    // The casts give the list a single element type, since a sprite and a progress bar are
    // different classes. Scale, rotation and anchor are all set away from their defaults so that a
    // helper which took any of them into account would miss the expected box.
    for (Node* n : {static_cast<Node*>(sprite), static_cast<Node*>(bar)}) {
        n->setContentSize(c.size);
        n->setPosition(c.position);
        n->setScale(2.5f);
        n->setRotation(30);
        n->setAnchor({0, 1});
    }
    // The two helpers must agree on the same numbers. For the first row, 100x60 centred on (500,
    // 300) has its corner at (450, 270); b = -10 lowers that to 260 and c = -15 narrows the width
    // to 85.
    EXPECT_EQ(Animations::rectSize(sprite, c.a, c.b, c.c, c.d), c.expected);
    EXPECT_EQ(Animations::rectSize1(bar, c.a, c.b, c.c, c.d), c.expected);
}

// The third row has an odd width to catch rounding to whole units: 20 - 20.5 + 5 is 4.5. The last
// has no size at all, so the shift and growth alone make the rectangle.
INSTANTIATE_TEST_SUITE_P(Animations, HitRectangle,
                         ::testing::Values(RectCase{{500, 300}, {100, 60}, 0, -10, -15, 0, {{450, 260}, {85, 60}}},
                                           RectCase{{500, 300}, {100, 60}, 0, 0, 0, 0, {{450, 270}, {100, 60}}},
                                           RectCase{{20, 40}, {41, 30}, 5, 7, 10, -20, {{4.5f, 32}, {51, 10}}},
                                           RectCase{{0, 0}, {0, 0}, -3, -4, 6, 8, {{-3, -4}, {6, 8}}}));

struct AngleCase {
    Vec2 node, target;
    float degrees;
};

std::ostream& operator<<(std::ostream& out, const AngleCase& c) {
    return out << "node (" << c.node.x << "," << c.node.y << ") target (" << c.target.x << "," << c.target.y << ")";
}

class RelativeAngle : public ::testing::TestWithParam<AngleCase> {};

// Clockwise degrees of the direction from the target to the node; a node on
// the target has no direction and reads 0.
TEST_P(RelativeAngle, IsTheClockwiseDirectionFromTargetToNode) {
    // With y pointing up, a node straight above its target lies at 90 degrees counterclockwise
    // from the x axis, so the clockwise reading is -90. The row (1, -1.732) lies 60 degrees below
    // the axis and reads +60.
    auto c = GetParam();
    Node n;
    n.setPosition(c.node);
    float angle = Animations::relativeAngle(&n, c.target);
    // 180 and -180 are the same direction, so the sign is left open in that one case.
    if (std::abs(c.degrees) == 180) EXPECT_NEAR(std::abs(angle), 180, 1e-3);
    else EXPECT_NEAR(angle, c.degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Animations, RelativeAngle,
                         ::testing::Values(AngleCase{{648, 320}, {548, 320}, 0}, AngleCase{{548, 420}, {548, 320}, -90},
                                           AngleCase{{548, 220}, {548, 320}, 90},
                                           AngleCase{{448, 320}, {548, 320}, 180}, AngleCase{{10, 10}, {0, 0}, -45},
                                           AngleCase{{-3, 3}, {0, 0}, -135}, AngleCase{{1, -1.7320508f}, {0, 0}, 60},
                                           AngleCase{{548, 320}, {548, 320}, 0}));

// The distance is the straight line between the points: (0, 0) to (300, 400) is 500 units, so f =
// 2 gives 2 * 500 / 300, or 3.33 seconds. A node already on its target takes 0.
TEST(RelativeTime, IsFSecondsPerThreeHundredUnits) {
    Node n;
    struct Case {
        float f;
        Vec2 node, target;
        float seconds;
    };
    for (auto c : {Case{2, {0, 0}, {300, 400}, 10.0f / 3}, Case{1, {0, 0}, {300, 0}, 1}, Case{1, {50, 50}, {50, 50}, 0},
                   Case{0.5f, {100, 100}, {100, -500}, 1}}) {
        n.setPosition(c.node);
        EXPECT_NEAR(Animations::relativeTime(c.f, &n, c.target), c.seconds, 1e-5);
    }
}

// The centre is (548, 320). The point (648, 420) is (100, 100) away from it, which k = 0.5 halves
// to (50, 50), and adding the base (100, 100) gives (150, 150). The same node is used for all
// three calls to show that the result comes from the base passed in, not from where the node was
// left; k = 0 gives the base itself.
TEST(RelativeMovement, AddsThePointTakenFromTheCentreScaledByK) {
    Node n;
    Animations::relativeMovement(&n, {100, 100}, {648, 420}, 0.5f);
    EXPECT_EQ(n.position(), (Vec2{150, 150}));
    Animations::relativeMovement(&n, {10, 20}, {448, 300}, 2);
    EXPECT_EQ(n.position(), (Vec2{-190, -20}));
    Animations::relativeMovement(&n, {10, 20}, {0, 0}, 0);
    EXPECT_EQ(n.position(), (Vec2{10, 20}));
}

struct ReadOutCase {
    // `p` is where the node goes; `x` and `y` are the expected texts of its offset from the centre
    // (548, 320), without the label's prefix.
    Vec2 p;
    const char* x;
    const char* y;
};

std::ostream& operator<<(std::ostream& out, const ReadOutCase& c) { return out << "(" << c.p.x << "," << c.p.y << ")"; }

class PositionReadOut : public ToolkitScene, public ::testing::WithParamInterface<ReadOutCase> {};

// Numbers as a text stream writes a float: six significant digits, no trailing zeros.
TEST_P(PositionReadOut, MovesTheNodeAndShowsItsOffsetFromTheCentre) {
    auto c = GetParam();
    start();
    auto* node = layer()->addChild(Node::make());
    auto* x = layer()->addChild(TextLabel::make("", "f_DalelandsUncialCondensed.otf", 20));
    auto* y = layer()->addChild(TextLabel::make("", "f_DalelandsUncialCondensed.otf", 20));
    Animations::positionSetter(node, x, y, c.p);
    EXPECT_EQ(node->position(), c.p);
    EXPECT_EQ(x->text(), std::string("Position x : ") + c.x);
    EXPECT_EQ(y->text(), std::string("Position y : ") + c.y);
}

// The third row reads 0.333313, not 0.333333, because floats near 548 are about 0.00006 apart and
// the third is rounded before 548 is taken off again. 2000000 - 548 = 1999452 needs more than six
// digits and so turns to exponent form.
INSTANTIATE_TEST_SUITE_P(Animations, PositionReadOut,
                         ::testing::Values(ReadOutCase{{548, 320}, "0", "0"}, ReadOutCase{{600.5f, 300}, "52.5", "-20"},
                                           ReadOutCase{{548 + 1.0f / 3, 0.25f}, "0.333313", "-319.75"},
                                           ReadOutCase{{2000000, 1e-3f}, "1.99945e+06", "-319.999"},
                                           ReadOutCase{{-1000.125f, 320.0625f}, "-1548.12", "0.0625"}));

struct UnlockCase {
    // An absent value means the key is not in the store at all, which is not the same as a stored
    // 0.
    std::optional<int> selected, highest;
    std::optional<int> highestAfter;
};

std::ostream& operator<<(std::ostream& out, const UnlockCase& c) {
    auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("absent"); };
    return out << "selected " << text(c.selected) << " highest " << text(c.highest);
}

class Unlock : public ToolkitScene, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlock, RaisesTheHighestLevelToTheSelectedOne) {
    auto c = GetParam();
    if (c.selected) game.store().setInt("SelectedLevel", *c.selected);
    if (c.highest) game.store().setInt("HighestLevel", *c.highest);
    Animations::unlockScene();
    auto ints = game.store().intValues();
    // The key is counted before it is read, so a missing key compares as nullopt and not as a
    // default number. The selected level is checked too, since the helper must leave it alone.
    EXPECT_EQ(ints.count("HighestLevel") ? std::optional<int>(ints["HighestLevel"]) : std::nullopt, c.highestAfter);
    EXPECT_EQ(ints.count("SelectedLevel") ? std::optional<int>(ints["SelectedLevel"]) : std::nullopt, c.selected);
}

// A selected level of 2 with no highest one creates the key, but -1 does not, so nothing may be
// written when there is nothing to raise.
INSTANTIATE_TEST_SUITE_P(Animations, Unlock,
                         ::testing::Values(UnlockCase{3, 5, 5}, UnlockCase{5, 3, 5}, UnlockCase{4, 4, 4},
                                           UnlockCase{2, std::nullopt, 2},
                                           UnlockCase{std::nullopt, std::nullopt, std::nullopt},
                                           UnlockCase{std::nullopt, 6, 6}, UnlockCase{-1, std::nullopt, std::nullopt}));

// ---- motion helpers ------------------------------------------------------

enum class Property { X, Y, Rotation, Scale, Opacity };

struct Sample {
    // Seconds since start(). Samples must be listed in rising time; several may share one time to
    // look at different properties.
    double t;
    Property property;
    float value;
};

struct MotionCase {
    // Also used as the test's name suffix, so it must be unique in the table and made only of
    // letters, digits and underscores.
    const char* label;
    // A std::function lets helpers with extra arguments or another node type share the table
    // through small lambdas.
    std::function<void(Node*)> startOn;
    std::vector<Sample> samples;
};

std::ostream& operator<<(std::ostream& out, const MotionCase& c) { return out << c.label; }

// Scale is judged by the x scale alone.
float read(const Node& n, Property p) {
    switch (p) {
    case Property::X: return n.position().x;
    case Property::Y: return n.position().y;
    case Property::Rotation: return n.rotation();
    case Property::Scale: return n.scaleX();
    case Property::Opacity: return n.opacity();
    }
    return 0;
}

class Motion : public ToolkitScene, public ::testing::WithParamInterface<MotionCase> {};

// Every node starts at (100, 100), unrotated, at scale 1 and fully opaque.
TEST_P(Motion, FollowsItsTimeline) {
    start();
    auto* node = layer()->addChild(Sprite::make("t_small.png"));
    node->setPosition(100, 100);
    // No frame passes between start() and this call, so the sample times are also times since the
    // helper began.
    GetParam().startOn(node);
    for (const Sample& s : GetParam().samples) {
        at(s.t);
        EXPECT_NEAR(read(*node, s.property), s.value, 2e-3)
            << "property " << static_cast<int>(s.property) << " at " << s.t;
    }
}

using P = Property;

// The late samples tell loops from motions that end. scaleUpDown2 repeats every 0.6 s, so 60 s is
// 100 rounds and must be back at 1, which also shows that no drift builds up. rotatescalebutton
// still reads 360 at 10 s, so its spin has ended. ContinousShake finishes its first round at (3,
// 2) after 0.5 s; the next round opens with the relative step (3, 2) from there, hence (6, 4) at
// 0.6 s and not a return to (103, 102).
INSTANTIATE_TEST_SUITE_P(
    Animations, Motion,
    ::testing::Values(MotionCase{"scaleUpDown2",
                                 Animations::scaleUpDown2,
                                 {{0.15, P::Scale, 1.1f},
                                  {0.3, P::Scale, 1.2f},
                                  {0.6, P::Scale, 1},
                                  {0.9, P::Scale, 1.2f},
                                  {60, P::Scale, 1}}},
                      // The loop is the latest absolute scale, so it wins over the 4.0 grow; the spin is relative.
                      MotionCase{"rotatescalebutton",
                                 [](Node* n) { Animations::rotatescalebutton(n); },
                                 {{0, P::Scale, 0.1f},
                                  {0.5, P::Scale, 0.9f},
                                  {1, P::Scale, 1},
                                  {1, P::Rotation, 180},
                                  {1.5, P::Scale, 0.9f},
                                  {2, P::Rotation, 360},
                                  {2, P::Scale, 1},
                                  {10, P::Rotation, 360}}},
                      MotionCase{"shake",
                                 [](Node* n) { Animations::shake(n, 4, -2, 0.1f); },
                                 {{0.05, P::X, 102},
                                  {0.1, P::X, 104},
                                  {0.1, P::Y, 98},
                                  {0.2, P::X, 100},
                                  {0.2, P::Y, 100},
                                  {30, P::X, 100}}},
                      // One relative step, then the four corners as absolute points of the parent's space.
                      MotionCase{"ContinousShake",
                                 [](Node* n) { Animations::ContinousShake(n, 3, 2); },
                                 {{0.1, P::X, 103},
                                  {0.1, P::Y, 102},
                                  {0.2, P::X, -3},
                                  {0.2, P::Y, 2},
                                  {0.3, P::Y, -2},
                                  {0.4, P::X, 3},
                                  {0.4, P::Y, -2},
                                  {0.5, P::X, 3},
                                  {0.5, P::Y, 2},
                                  {0.6, P::X, 6},
                                  {0.6, P::Y, 4}}},
                      MotionCase{"RotatUpDown",
                                 [](Node* n) { Animations::RotatUpDown(n, 0.5f, 15); },
                                 {{0.25, P::Rotation, 7.5f},
                                  {0.5, P::Rotation, 15},
                                  {1, P::Rotation, 0},
                                  {1.5, P::Rotation, -15},
                                  {2, P::Rotation, 0},
                                  {2.5, P::Rotation, 15}}},
                      MotionCase{"hammaring",
                                 Animations::hammaring,
                                 {{0.5, P::Rotation, 15},
                                  {1, P::Rotation, 30},
                                  {1.3, P::Rotation, -30},
                                  {1.6, P::Rotation, 0},
                                  {2.6, P::Rotation, 30}}},
                      MotionCase{"toolTipShowHide",
                                 [](Node* n) {
                                     // Motion nodes start opaque, so without this the 255 at one
                                     // second would hold even if nothing had faded in. The 0.5
                                     // passed next matches the time at full opacity, from 1 to 1.5
                                     // s; the fade out then takes a second and passes 127.5, read
                                     // as 128, at its middle.
                                     n->setOpacity(0);
                                     Animations::toolTipShowHide(n, 0.5f);
                                 },
                                 {{1, P::Opacity, 255},
                                  {1.5, P::Opacity, 255},
                                  {2, P::Opacity, 128},
                                  {2.5, P::Opacity, 0},
                                  {5, P::Opacity, 0}}},
                      MotionCase{"buttonClick",
                                 [](Node* n) { Animations::buttonClick(static_cast<Sprite*>(n)); },
                                 {{0.2, P::Scale, 1.1f}, {0.5, P::Scale, 0.9f}, {0.6, P::Scale, 1}, {3, P::Scale, 1}}}),
    [](const auto& info) { return std::string(info.param.label); });

class AnimationHelpers : public ToolkitScene {
protected:
    // The scene starts before the test body, so tests can add to layer() at once and time zero is
    // the frame they begin on.
    AnimationHelpers() { start(); }
};

TEST_F(AnimationHelpers, RotateScaleButtonTakesAToggleItemToo) {
    auto* item = layer()->addChild(MenuItem::make("t_small.png", "t_large.png", [](MenuItem*) {}));
    Animations::rotatescalebutton(item);
    // The small starting scale is set by the call itself, before any frame has run, and three
    // actions then run side by side.
    EXPECT_FLOAT_EQ(item->scaleX(), 0.1f);
    EXPECT_EQ(item->runningActions(), 3u);
    at(2);
    // A full turn must read 360 and not wrap round to 0.
    EXPECT_NEAR(item->rotation(), 360, 1e-3);
}

TEST_F(AnimationHelpers, StopAnimationStopsEveryLoopWhereItIs) {
    auto* node = layer()->addChild(Node::make());
    Animations::hammaring(node);
    Animations::scaleUpDown2(node);
    // Half a second falls in the middle of a movement for both loops, so neither is at rest when
    // it is stopped.
    at(0.5);
    Animations::StopAnimation(node);
    EXPECT_EQ(node->runningActions(), 0u);
    // Both values are read after the stop, so the test asks that nothing moves in the following
    // 2.5 seconds.
    float rotation = node->rotation(), scale = node->scaleX();
    at(3);
    EXPECT_FLOAT_EQ(node->rotation(), rotation);
    EXPECT_FLOAT_EQ(node->scaleX(), scale);
}

TEST_F(AnimationHelpers, PictureSwapChangesOnlyThePictureAndItsSize) {
    auto* sprite = layer()->addChild(Sprite::make("t_small.png"));
    // Position, anchor, scale, rotation and visibility are given values other than the defaults,
    // so a swap that rebuilt the sprite would show up in the checks below.
    sprite->setPosition(300, 200);
    sprite->setAnchor({0, 1});
    sprite->setScale(1.5f);
    sprite->setRotation(20);
    sprite->setVisible(false);
    Animations::scaleUpDown2(sprite);
    Animations::changetexture(sprite, "t_large.png");
    EXPECT_EQ(sprite->image(), "t_large.png");
    EXPECT_EQ(sprite->contentSize(), (Size{200, 120}));
    EXPECT_EQ(sprite->position(), (Vec2{300, 200}));
    EXPECT_EQ(sprite->anchor(), (Vec2{0, 1}));
    // The scale loop is attached but no frame has run since, so the scale is still the 1.5 set by
    // hand. The count of one action below shows that the swap did not stop the loop.
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->rotation(), 20);
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(sprite->runningActions(), 1u);
    // The cache hands back the texture already loaded.
    const Texture* large = sprite->texture();
    Animations::changetexture(sprite, "t_small.png");
    Animations::changetexture(sprite, "t_large.png");
    EXPECT_EQ(sprite->texture(), large);
}

// A new random place every 0.6 s, x drawn before y, each from its own range.
TEST_F(AnimationHelpers, RandomSparkleJumpsToANewPlaceEveryZeroPointSixSeconds) {
    // The test draws four places itself from a fixed seed, then seeds again so that the helper
    // receives the same numbers. Any other draw from this generator in between would shift the
    // sequence and fail the test.
    engine::seedGameRandom(2024);
    std::vector<Vec2> expected;
    for (int i = 0; i < 4; ++i) {
        // The remainders give x from 50 to 1045 and y from 75 to 564, the bounds the last test
        // checks.
        float x = static_cast<float>(engine::gameRandom() % 996 + 50);
        float y = static_cast<float>(engine::gameRandom() % 490 + 75);
        expected.push_back({x, y});
    }
    engine::seedGameRandom(2024);
    auto* sparkle = layer()->addChild(Sprite::make("t_small.png"));
    Animations::randomSparkle(sparkle);
    // The first place is taken during the call, not on the next frame.
    EXPECT_EQ(sparkle->position(), expected[0]);
    at(0.2);
    EXPECT_FLOAT_EQ(sparkle->scaleX(), 1.1f);
    at(0.4);
    EXPECT_FLOAT_EQ(sparkle->scaleX(), 0);
    // This is frame 35 and 0.6 s is frame 36, so the two checks pin the jump to one exact frame.
    at(0.6 - 1.0 / 60);
    EXPECT_EQ(sparkle->position(), expected[0]);
    at(0.6);
    EXPECT_EQ(sparkle->position(), expected[1]);
    at(1.2);
    EXPECT_EQ(sparkle->position(), expected[2]);
    at(1.8);
    EXPECT_EQ(sparkle->position(), expected[3]);
    // Still one action after three jumps, so the jumps do not pile up new ones.
    EXPECT_EQ(sparkle->runningActions(), 1u);
    Animations::StopAnimation(sparkle);
    // Jumps would have been due at 2.4 and 3.0 s; staying on the fourth place shows that the stop
    // ended them.
    at(3);
    EXPECT_EQ(sparkle->position(), expected[3]);
}

TEST_F(AnimationHelpers, RandomSparkleStaysInsideItsRanges) {
    auto* sparkle = layer()->addChild(Sprite::make("t_small.png"));
    Animations::randomSparkle(sparkle);
    // The limits start far outside the field, so the first place read replaces all four.
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 3000; ++i) {
        // Steps of 36 frames land on each jump, so every round gives one new place: 3000 places
        // over about 1800 simulated seconds. Rounding to whole frames in at() keeps the product
        // 0.6 * i from slipping a frame.
        at(0.6 * i);
        Vec2 p = sparkle->position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_GE(minX, 50);
    EXPECT_LE(maxX, 1045);
    EXPECT_GE(minY, 75);
    EXPECT_LE(maxY, 564);
    // About one place in twenty has x below 100 and a similar share lies above 1000, so with
    // evenly spread draws 3000 places practically cannot miss either edge.
    EXPECT_LT(minX, 100);  // and it roams the whole field
    EXPECT_GT(maxX, 1000);
}

}  // namespace
