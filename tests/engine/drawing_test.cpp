// Geometry and drawing: bounding boxes under anchor, scale and rotation, the
// order of the draw list, batching, and image sizes read from file headers.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/draw_list.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/headless/headless_game.h"
#include "support/blank_scene.h"
#include "support/temp_directory.h"

using namespace engine;
using testing_support::BlankScene;

namespace {

// One row sets how the node is placed and turned, with the box it must give. The expected origin
// is the box's lower left corner, since y runs up here.
struct BoxCase {
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

// Content size and position are the same in each case, 100 by 40 at (200, 100), so a difference
// between boxes comes from anchor, scale or rotation alone. The tolerance of 1e-3 leaves room for
// float rounding in the rotated cases.
TEST_P(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedRectangle) {
    auto c = GetParam();
    Node n;
    n.setContentSize({100, 40});
    n.setPosition(200, 100);
    n.setAnchor(c.anchor);
    n.setScaleX(c.scaleX);
    n.setScaleY(c.scaleY);
    n.setRotation(c.rotation);
    Rect box = n.boundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// The anchor is the point of the rectangle that sits on the position, and scaling happens about
// it. In the third case the size becomes 200 by 20; the anchor at half the width puts the left
// edge at 200 - 100 = 100, while the bottom stays at 100.
INSTANTIATE_TEST_SUITE_P(Drawing, BoundingBox,
                         ::testing::Values(BoxCase{{0.5f, 0.5f}, 1, 1, 0, {{150, 80}, {100, 40}}},
                                           BoxCase{{0, 0}, 1, 1, 0, {{200, 100}, {100, 40}}},
                                           BoxCase{{0.5f, 0}, 2, 0.5f, 0, {{100, 100}, {200, 20}}},
                                           // Clockwise quarter turn about the bottom-left corner: the box hangs below.
                                           BoxCase{{0, 0}, 1, 1, 90, {{200, 0}, {40, 100}}},
                                           BoxCase{{0.5f, 0.5f}, 1, 1, 180, {{150, 80}, {100, 40}}}));

// The parent's anchor moves its own corner but is not the origin for its children. Half of 426 is
// 213, so the corner lies at x = 548 - 213 = 335 and the child at 335 + 178 = 513; the anchor's y
// of 0 leaves the corner at 350 and the child at 500.
TEST(Drawing, ChildPositionIsMeasuredFromTheParentsBottomLeftCorner) {
    Node parent;
    parent.setContentSize({426, 200});
    parent.setAnchor({0.5f, 0});
    parent.setPosition(548, 350);
    auto* child = parent.addChild(Node::make());
    child->setPosition(178, 150);
    // The parent's transform takes a point from its own space to the space it is placed in. With
    // no further node above it, one step is enough.
    Vec2 inScene = parent.localTransform().apply(child->position());
    EXPECT_NEAR(inScene.x, 548 - 213 + 178, 1e-3);
    EXPECT_NEAR(inScene.y, 350 + 150, 1e-3);
}

class DrawOrder : public BlankScene {};

// Z orders compare among siblings: -5 puts the last one added ahead of the parent at 0, and -1
// puts a child ahead of its own parent's picture. The two children at 1 tie, so the order of
// adding decides.
TEST_F(DrawOrder, ZOrderThenOrderOfAddingAndNegativeZBeforeTheParent) {
    auto solid = [](const char* name, int w) {
        auto n = Sprite::make(name);
        n->setContentSize({static_cast<float>(w), 10});
        return n;
    };
    Sprite* parent = layer->addChild(solid("parent.png", 1), 0);
    parent->addChild(solid("behind.png", 2), -1);
    parent->addChild(solid("front_a.png", 3), 1);
    parent->addChild(solid("front_b.png", 4), 1);
    layer->addChild(solid("later_low.png", 5), -5);
    DrawList list(designSize().height);
    stage().running()->draw(list, Affine{}, 1);
    std::vector<std::string> names;
    // Each sprite has a texture of its own, so no two can share a batch and the order of batches
    // is the order of drawing.
    for (auto& b : list.batches()) names.push_back(b.texture->file);
    EXPECT_EQ(names,
              (std::vector<std::string>{"later_low.png", "behind.png", "parent.png", "front_a.png", "front_b.png"}));
}

TEST_F(DrawOrder, ConsecutiveQuadsOfOneTextureShareABatchAndHiddenNodesDrawNothing) {
    for (int i = 0; i < 50; ++i) {
        Sprite* s = layer->addChild(Sprite::make("same.png"));
        s->setContentSize({8, 8});
        // The hidden sprite sits in the middle of the run, so this also shows that skipping it
        // does not split the batch.
        s->setVisible(i != 7);
    }
    DrawList list(designSize().height);
    stage().running()->draw(list, Affine{}, 1);
    ASSERT_EQ(list.batches().size(), 1u);
    // A quad is two triangles, six indices; 50 sprites less the hidden one give 49 * 6 = 294.
    EXPECT_EQ(list.batches()[0].indexCount, 49 * 6);
}

TEST_F(DrawOrder, ANodeWithItsOwnPictureHiddenStillDrawsItsChildren) {
    Sprite* parent = layer->addChild(Sprite::make("parent.png"));
    parent->setContentSize({10, 10});
    parent->addChild(Sprite::make("child.png"))->setContentSize({10, 10});
    // This switches off the parent's picture while leaving the node itself in the walk, so the one
    // batch left must be the child's.
    parent->setOwnPictureHidden(true);
    DrawList list(designSize().height);
    stage().running()->draw(list, Affine{}, 1);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture->file, "child.png");
}

// A held button is drawn 6 % wider and 10 % lower about the middle of its foot.
TEST_F(DrawOrder, AHeldButtonIsDrawnSquashedAboutItsFoot) {
    auto* item = layer->addChild(MenuItem::make("up.png", "down.png", {}));
    item->setContentSize({100, 50});
    item->setPosition(200, 100);
    struct Box {
        float left, right, bottom, top;
    };
    // Builds a fresh list on each call, so it measures the item as it stands at that moment. The
    // bounds cover every vertex in the list, so the item must stay the only picture in the scene.
    auto drawn = [this] {
        DrawList list(designSize().height);
        stage().running()->draw(list, Affine{}, 1);
        // The box starts inside out, so the first vertex sets all four sides.
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (const Vertex& v : list.vertices()) {
            const float y = designSize().height - v.y;  // the list's y runs down
            b = {std::min(b.left, v.x), std::max(b.right, v.x), std::min(b.bottom, y), std::max(b.top, y)};
        }
        return b;
    };
    const Box up = drawn();
    EXPECT_NEAR(up.right - up.left, 100, 1e-3);
    item->setPressed(true);
    const Box held = drawn();
    // 100 * 1.06 = 106 wide and 50 * 0.9 = 45 high.
    EXPECT_NEAR(held.right - held.left, 106, 1e-3);
    EXPECT_NEAR(held.top - held.bottom, 45, 1e-3);
    // An unmoved bottom edge and an unmoved middle together pin the squash to the middle of the
    // foot; scaling about the centre would lift the bottom by 2.5.
    EXPECT_NEAR(held.bottom, up.bottom, 1e-3);
    EXPECT_NEAR((held.left + held.right) / 2, (up.left + up.right) / 2, 1e-3);
    EXPECT_EQ(item->position(), (Vec2{200, 100})) << "its place and size stay as they are";
    EXPECT_EQ(item->contentSize().width, 100);
}

TEST(ImageSize, ReadFromPngAndJpegHeaders) {
    // The directory has a fixed name and may be left from an earlier run: creating it again does
    // no harm, and opening the streams below truncates the old files.
    auto dir = std::filesystem::temp_directory_path() / "wb_image_size_test";
    std::filesystem::create_directories(dir);
    const unsigned char png[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                 'R',  0,   0,   0x04, 0x48, 0,    0,    0x02, 0x80, 8, 6, 0,  0,   0};
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0x02, 0x80, 0x04, 0x47, 3};
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the file is read back. Binary mode keeps line-end bytes unchanged on platforms that
    // translate them.
    std::ofstream(dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(dir / "b.jpg", std::ios::binary).write(reinterpret_cast<const char*>(jpeg), sizeof jpeg);
    std::ofstream(dir / "c.png", std::ios::binary) << "not an image";
    // The two widths differ by one, so a result taken from the wrong file would show.
    EXPECT_EQ(readImageSize(dir / "a.png"), (Size{1096, 640}));
    EXPECT_EQ(readImageSize(dir / "b.jpg"), (Size{1095, 640}));
    EXPECT_FALSE(readImageSize(dir / "c.png"));
    EXPECT_FALSE(readImageSize(dir / "missing.png"));

    // A chunk that claims nearly 4 GB, as a broken or hostile file may: the
    // walk to the end chunk stops there (where size_t is 32 bits too).
    std::string huge(reinterpret_cast<const char*>(png), sizeof png);
    // The explicit length of 4 is needed because a string built from a plain literal ends at its
    // first zero byte. The claimed length is 4294967284; with the 12 bytes a PNG chunk spends on
    // length, type and checksum it comes to exactly 2^32, which wraps to 0 in 32 bits.
    huge += std::string("\x00\x00\x00\x00", 4) + std::string("\xFF\xFF\xFF\xF4", 4) + "tEXt" + "IEND";
    std::ofstream(dir / "huge.png", std::ios::binary) << huge;
    // The size comes from the header ahead of the bad chunk, so it is still read although the file
    // does not count as whole.
    EXPECT_EQ(readImageSize(dir / "huge.png"), (Size{1096, 640}));
    EXPECT_FALSE(imageIsWhole(dir / "huge.png"));
}

// A shipped PNG and the shipped JPEG, whole and cut in half: the cut copy is
// named in a warning when the cache first loads it, whichever backend draws.
TEST(ImageSize, APictureCutShortIsNamedInAWarning) {
    test::TempDirectory dir;
    for (const char* name : {"c_coin.png", "h_bg.jpg"}) {
        const std::string whole = test::TempDirectory::read((headless::defaultAssetDir() / name).string()).value();
        test::TempDirectory::write(dir.file(std::string("whole-") + name), whole);
        test::TempDirectory::write(dir.file(std::string("cut-") + name), whole.substr(0, whole.size() / 2));
        EXPECT_TRUE(imageIsWhole(dir.file(std::string("whole-") + name))) << name;
        EXPECT_FALSE(imageIsWhole(dir.file(std::string("cut-") + name))) << name;

        // A new cache for each picture, so both copies are loaded for the first time while stderr
        // is captured.
        TextureCache cache(dir.path());
        ::testing::internal::CaptureStderr();
        const Texture* cut = cache.image(std::string("cut-") + name);
        cache.image(std::string("whole-") + name);
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        // Comparing the complete output also proves that the whole copy, loaded in the same
        // capture, adds no warning.
        EXPECT_EQ(warnings, "warning: image 'cut-" + std::string(name) + "' in " + dir.path().string() +
                                " is cut short; it cannot be drawn whole\n");
        EXPECT_GT(cut->size.width, 0) << "its size is still known for layout";
    }
}

}  // namespace
