// The cat puppet: its fourteen parts, their drawing order, and the idle
// timelines of the blink, the doubled ear twitch-and-bob and the tail swing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/texture.h"
#include "support/toolkit_scene.h"
#include "toolkit/cat_puppet.h"

using namespace engine;
using testing_support::ToolkitScene;

namespace {

// gtest constructs the fixture anew for each TEST_F, so a test that turns an arm or runs the clock
// forward leaves nothing behind for the next one.
class Cat : public ToolkitScene {
protected:
    // start() comes before build(), because the puppet hangs on the layer of the started scene. No
    // frame runs in between, so the idle timelines begin at scene time zero, which the times
    // passed to at() rely on.
    Cat() {
        start();
        cat = CatPuppet::build(layer(), {648, 525});
    }
    CatPuppet cat{};
};

// Expected state of one child sprite. The pointer to member lets a single loop reach the matching
// field of any CatPuppet, and the name also labels the failure messages.
struct Part {
    Sprite* CatPuppet::*member = nullptr;
    const char* name = nullptr;
    const char* image = nullptr;
    Vec2 position;
    Vec2 anchor;
    int z = 0;
};

// Within equal z the rows stand in drawing order: the five at -1 go behind the body, from the ear
// to the left leg, and the rest in front of it, from the head to the left arm. The body has no
// row, since its parent is the layer.
const Part kParts[] = {
    {&CatPuppet::catHead, "catHead", "c_cat_head.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catEyesGreen, "catEyesGreen", "c_eyes_green.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catEyesBunta, "catEyesBunta", "c_eyes_bunta.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catEye, "catEye", "c_cat_eyeOpen.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catMouth, "catMouth", "c_cat_mouth.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catNose, "catNose", "c_cat_nose.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catEyebrows, "catEyebrows", "c_cat_eyebrows.png", {158, 220}, {0.5f, 0.5f}, 0},
    {&CatPuppet::catEar, "catEar", "c_cat_ear.png", {158, 200}, {0.5f, 0.5f}, -1},
    {&CatPuppet::catTail, "catTail", "c_cat_tail.png", {158, 140}, {0, 0.3f}, -1},
    {&CatPuppet::catArmLeft, "catArmLeft", "c_cat_arm_left.png", {158, 205}, {0.3f, 1}, 0},
    {&CatPuppet::catArmRight, "catArmRight", "c_cat_arm_right.png", {88, 200}, {1, 1}, -1},
    {&CatPuppet::catLegRight, "catLegRight", "c_cat_leg_right.png", {88, 120}, {0.7f, 1}, -1},
    {&CatPuppet::catLegLeft, "catLegLeft", "c_cat_leg_left.png", {168, 120}, {0.7f, 1}, -1},
};

TEST_F(Cat, BodyStandsOnTheLayerAtHalfScaleWithThirteenPartsInItsOwnSpace) {
    ASSERT_NE(cat.catBody, nullptr);
    EXPECT_EQ(cat.catBody->parent(), layer());
    EXPECT_EQ(cat.catBody->name(), "catBody");
    EXPECT_EQ(cat.catBody->image(), "c_cat_body.png");
    EXPECT_EQ(cat.catBody->position(), (Vec2{648, 525}));
    EXPECT_EQ(cat.catBody->zOrder(), 1);
    EXPECT_FLOAT_EQ(cat.catBody->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(cat.catBody->scaleY(), 0.5f);
    // Catches an extra child without a row in kParts, which the loop below would not notice.
    EXPECT_EQ(cat.catBody->children().size(), 13u);
    for (const Part& p : kParts) {
        Sprite* s = cat.*p.member;
        // ASSERT rather than EXPECT, because the following lines dereference s.
        ASSERT_NE(s, nullptr) << p.name;
        EXPECT_EQ(s->parent(), cat.catBody) << p.name;
        EXPECT_EQ(s->name(), p.name);
        EXPECT_EQ(s->image(), p.image) << p.name;
        EXPECT_EQ(s->position(), p.position) << p.name;
        EXPECT_EQ(s->anchor(), p.anchor) << p.name;
        EXPECT_EQ(s->zOrder(), p.z) << p.name;
        EXPECT_TRUE(s->visible()) << p.name;
        EXPECT_FLOAT_EQ(s->scaleX(), 1) << p.name;
        EXPECT_FLOAT_EQ(s->rotation(), 0) << p.name;
        EXPECT_EQ(game.node(p.name), s);
    }
}

TEST_F(Cat, DrawsBackToFrontInTheOrderOfItsParts) {
    // The scene is drawn into a list, and the texture files of its batches, read in order, give
    // the back-to-front sequence. Children at z -1 precede their parent's own picture, so the body
    // comes sixth.
    DrawList list(designSize().height);
    stage().running()->draw(list, Affine{}, 1);
    std::vector<std::string> drawn;
    for (const auto& batch : list.batches()) drawn.push_back(batch.texture->file);
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"c_cat_ear.png", "c_cat_tail.png", "c_cat_arm_right.png", "c_cat_leg_right.png",
                                        "c_cat_leg_left.png", "c_cat_body.png", "c_cat_head.png", "c_eyes_green.png",
                                        "c_eyes_bunta.png", "c_cat_eyeOpen.png", "c_cat_mouth.png", "c_cat_nose.png",
                                        "c_cat_eyebrows.png", "c_cat_arm_left.png"}));
}

// Closed in 0.2-0.4 s, 1.4-1.6 s, 1.8-2.0 s, 3.0-3.2 s... of scene time: a
// double blink every 1.6 s.
TEST_F(Cat, EyeShowsTheClosedPictureExactlyInItsBlinkIntervals) {
    EXPECT_EQ(cat.catEye->image(), "c_cat_eyeOpen.png");
    std::vector<std::pair<double, double>> closedSpans;
    // Minus one means that the eye is open; otherwise this holds the time of the first closed
    // frame.
    double closedSince = -1;
    // Frame 300 falls on 5.0 s, where another closed span begins (1.8 + 2 * 1.6). It has no end
    // inside the loop and is not recorded, which leaves six spans.
    for (int frame = 1; frame <= 60 * 5; ++frame) {
        game.frames(1);
        double t = framesSinceStart() / 60.0;
        bool closed = cat.catEye->image() == "c_cat_eyeClose.png";
        if (!closed) ASSERT_EQ(cat.catEye->image(), "c_cat_eyeOpen.png");
        if (closed && closedSince < 0) closedSince = t;
        if (!closed && closedSince >= 0) {
            closedSpans.push_back({closedSince, t});
            closedSince = -1;
        }
    }
    std::vector<std::pair<double, double>> expected = {{0.2, 0.4}, {1.4, 1.6}, {1.8, 2.0},
                                                       {3.0, 3.2}, {3.4, 3.6}, {4.6, 4.8}};
    ASSERT_EQ(closedSpans.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A frame lasts about 0.0167 s, so this tolerance demands the exact frame.
        EXPECT_NEAR(closedSpans[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(closedSpans[i].second, expected[i].second, 1e-9) << i;
    }
    // The picture swap brings the closed picture's size with it.
    at(0.3);
    EXPECT_EQ(cat.catEye->contentSize(), (Size{126, 20}));
}

TEST_F(Cat, EarTurnsToMinusAndPlusSixDegreesAndRisesSixUnits) {
    struct Sample {
        double t;
        float rotation, y;
    };
    // The turn repeats after 4 s and the rise after 2 s, so 5 s and 7 s must match 1 s and 3 s. At
    // 400 s, a hundred turns later, neither may have drifted.
    for (auto s : {Sample{0.5, -3, 203}, Sample{1, -6, 206}, Sample{2, 0, 200}, Sample{3, 6, 206}, Sample{4, 0, 200},
                   Sample{5, -6, 206}, Sample{7, 6, 206}, Sample{400, 0, 200}}) {
        at(s.t);
        EXPECT_NEAR(cat.catEar->rotation(), s.rotation, 1e-3) << "at " << s.t;
        EXPECT_NEAR(cat.catEar->position().y, s.y, 1e-3) << "at " << s.t;
        EXPECT_FLOAT_EQ(cat.catEar->position().x, 158);
    }
    // The sampled 6 degrees and 6 units are the joint result of these four actions, so dropping or
    // adding one can change the motion as well as this count.
    EXPECT_EQ(cat.catEar->runningActions(), 4u);
}

TEST_F(Cat, TailWagsPausesAndFlicksEveryFourPointEightSeconds) {
    struct Sample {
        double t;
        float rotation;
    };
    // The first lap starts from 0 degrees but the later ones from the 10 where the flicks end.
    // Half a second into a lap the tail is therefore at -10 the first time (0 to -20) and at -5
    // the second (10 to -20, at 5.3 s).
    for (auto s : {Sample{0.5, -10}, Sample{1, -20}, Sample{2, 20}, Sample{3, 20}, Sample{4, 20}, Sample{4.2, -10},
                   Sample{4.4, 10}, Sample{4.6, -10}, Sample{4.8, 10}, Sample{5.3, -5}, Sample{5.8, -20},
                   Sample{9.6, 10}, Sample{4.8 * 100 + 1, -20}}) {
        at(s.t);
        EXPECT_NEAR(cat.catTail->rotation(), s.rotation, 1e-3) << "at " << s.t;
    }
}

TEST_F(Cat, RightArmSwingsAboutItsTopRightCorner) {
    Sprite* arm = cat.catArmRight;
    Size size = arm->contentSize();
    // With an empty picture the corner would coincide with the anchor, and the checks below would
    // pass for any anchor.
    ASSERT_GT(size.width, 0);
    Vec2 pivot = arm->sceneTransform().apply({size.width, size.height});
    // Child positions count from the body's lower left corner, while the body is placed by its
    // centre. The shoulder is 88 - 160 = -72 units from that centre, -36 at half scale, so x is
    // 612; 200 is the middle of 400, so y stays 525.
    EXPECT_NEAR(pivot.x, 648 + (88 - 160) * 0.5f, 1e-3);  // the body image is 320 x 400
    EXPECT_NEAR(pivot.y, 525 + (200 - 200) * 0.5f, 1e-3);
    arm->setRotation(35);
    Vec2 turned = arm->sceneTransform().apply({size.width, size.height});
    EXPECT_NEAR(turned.x, pivot.x, 1e-3);
    EXPECT_NEAR(turned.y, pivot.y, 1e-3);
}

// The ear is absent from both groups because its four actions are counted in its own test.
TEST_F(Cat, PartsThatDoNotIdleRunNoActions) {
    for (Sprite* s : {cat.catBody, cat.catHead, cat.catEyesGreen, cat.catEyesBunta, cat.catMouth, cat.catNose,
                      cat.catEyebrows, cat.catArmLeft, cat.catArmRight, cat.catLegRight, cat.catLegLeft})
        EXPECT_EQ(s->runningActions(), 0u) << s->name();
    EXPECT_EQ(cat.catEye->runningActions(), 1u);
    EXPECT_EQ(cat.catTail->runningActions(), 1u);
}

}  // namespace
