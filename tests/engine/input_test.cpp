// Touch dispatch: top-most first by drawing order, swallowing, menus inside
// moved and scaled parents, which items take no touch, and the two moments a
// menu's items act at.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/menu.h"
#include "support/blank_scene.h"

using namespace engine;
using testing_support::BlankScene;

namespace {

// Items write their name to a log owned by the test, so the log's contents show both who acted and
// in what order. The log is captured by reference and must outlive the last touch.
class Input : public BlankScene {
protected:
    // A menu item of a known size (no image needed) inside `parent`.
    MenuItem* item(Node* parent, Vec2 at, std::vector<std::string>& log, const std::string& name,
                   Menu::Trigger trigger = Menu::Trigger::Release) {
        // Z 1 puts the menu in front of the parent itself and of children at z 0, so it is asked
        // about a touch before them.
        Menu* menu = parent->addChild(Menu::make(trigger), 1);
        return addTo(menu, at, log, name);
    }
    MenuItem* addTo(Menu* menu, Vec2 at, std::vector<std::string>& log, const std::string& name) {
        auto button = MenuItem::make("none.png", "none.png", [&log, name](MenuItem*) { log.push_back(name); });
        // The size set here is what a touch is tested against. An item at (500, 300) covers x from
        // 450 to 550 and y from 275 to 325, which is why the tests use 800 as a point beside it.
        button->setContentSize({100, 50});
        button->setPosition(at);
        return menu->addItem(std::move(button));
    }
    // Answering true claims the touch, so "layer" in the log means that nothing in front of the
    // layer took it first.
    void swallowAll(std::vector<std::string>& log) {
        layer->setTouchHandler({[&log](Vec2) {
                                    log.push_back("layer");
                                    return true;
                                },
                                nullptr, nullptr, true});
    }
};

TEST_F(Input, MenuAboveASwallowingLayerGetsTheTouchFirst) {
    std::vector<std::string> log;
    swallowAll(log);
    item(layer, {500, 300}, log, "button");
    game.tap(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
    game.tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "layer"}));
}

// The scale shrinks the item's touch area along with its position: 100 by 50 in the popup becomes
// 50 by 25 around (324, 210) in the scene.
TEST_F(Input, ItemInsideAMovedAndScaledPopupIsHitInItsOwnSpace) {
    std::vector<std::string> log;
    Node* popup = layer->addChild(Node::make(), 500);
    popup->setContentSize({1096, 640});
    popup->setPosition(548, 320);
    popup->setScale(0.5f);
    item(popup, {100, 100}, log, "inner");
    // Popup bottom-left is at (548 - 274, 320 - 160); the item centre at +50,+50 scaled.
    game.tap(274 + 50, 160 + 50);
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
    // These are the item's coordinates inside the popup; taken as scene coordinates they lie
    // outside it, so the log must not grow.
    game.tap(100, 100);
    EXPECT_EQ(log.size(), 1u);
}

struct HiddenCase {
    const char* what;
    void (*hide)(MenuItem*);
    Menu::Trigger trigger;
};

class ItemsThatTakeNoTouch : public Input, public ::testing::WithParamInterface<HiddenCase> {};

// The item is hidden only after it has been added, so the menu has to look at its state when the
// touch arrives. The layer's entry proves that the menu did not swallow the touch either.
TEST_P(ItemsThatTakeNoTouch, TouchGoesThroughToTheLayer) {
    std::vector<std::string> log;
    swallowAll(log);
    MenuItem* button = item(layer, {500, 300}, log, "button", GetParam().trigger);
    GetParam().hide(button);
    game.tap(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"layer"})) << GetParam().what;
}

void hide(MenuItem* m) { m->setVisible(false); }
// The item's own flag stays visible here; only its parent is hidden, so checking the item alone
// would not be enough.
void hideMenu(MenuItem* m) { m->parent()->setVisible(false); }
// The item still counts as visible but covers no area, and a scale of 0 has no inverse with which
// to bring a touch into its space.
void scaleToZero(MenuItem* m) { m->setScale(0); }

INSTANTIATE_TEST_SUITE_P(Input, ItemsThatTakeNoTouch,
                         ::testing::Values(HiddenCase{"hidden", hide, Menu::Trigger::Release},
                                           HiddenCase{"hidden menu", hideMenu, Menu::Trigger::Release},
                                           HiddenCase{"scale 0", scaleToZero, Menu::Trigger::Release},
                                           HiddenCase{"hidden press item", hide, Menu::Trigger::Press},
                                           HiddenCase{"hidden press menu", hideMenu, Menu::Trigger::Press},
                                           HiddenCase{"press item scale 0", scaleToZero, Menu::Trigger::Press}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "hidden press item" becomes "hidden_press_item".
                             std::string n = info.param.what;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// Both ends of the touch have to be on the item. The first touch starts on it and ends beside it,
// the second does the reverse, and neither runs the callback.
TEST_F(Input, ItemActivatesOnlyWhenTheTouchEndsOnIt) {
    std::vector<std::string> log;
    MenuItem* button = item(layer, {500, 300}, log, "button");
    game.down(500, 300);
    EXPECT_TRUE(button->pressed());
    game.move(800, 300);
    EXPECT_FALSE(button->pressed());
    game.up(800, 300);
    EXPECT_TRUE(log.empty());
    game.down(800, 300);
    game.up(500, 300);
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, PressItemActsAsTheTouchLandsAndNeverLooksPressed) {
    std::vector<std::string> log;
    swallowAll(log);
    MenuItem* button = item(layer, {500, 300}, log, "button", Menu::Trigger::Press);
    game.down(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
    EXPECT_FALSE(button->pressed());
    // Leaving the item and lifting the finger back on it must not act a second time, since the
    // press has already been spent.
    game.move(800, 300);
    game.up(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
    // A touch that lands beside it and ends on it goes to the layer alone.
    game.down(800, 300);
    game.up(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "layer"}));
}

// The opener covers x from 450 to 550 and the revealed item 490 to 590. Visibility is looked at as
// the touch reaches an item, not once for the whole menu beforehand, so a callback can bring a
// later item into play.
TEST_F(Input, TouchReachesEveryPressItemUnderItInTheOrderTheyWereAdded) {
    std::vector<std::string> log;
    swallowAll(log);
    Menu* menu = layer->addChild(Menu::make(Menu::Trigger::Press), 1);
    MenuItem* opener = addTo(menu, {500, 300}, log, "opener");
    MenuItem* revealed = addTo(menu, {540, 300}, log, "revealed");
    revealed->setVisible(false);
    // This replaces the callback that addTo installed, so it has to log the name itself.
    opener->setCallback([&log, revealed](MenuItem*) {
        log.push_back("opener");
        revealed->setVisible(true);
    });
    // (520, 300) is on both: the opener shows the item above it, which the same touch reaches.
    game.tap(520, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"opener", "revealed"}));
    // At x = 580 only the revealed item is hit, and it is visible from the first tap on.
    game.tap(580, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"opener", "revealed", "revealed"}));
}

// The items overlap between 490 and 550. The one added later is drawn over the other and takes the
// touch at 520 alone.
TEST_F(Input, ReleaseMenuActsOnlyOnTheTopMostItemUnderTheTouch) {
    std::vector<std::string> log;
    Menu* menu = layer->addChild(Menu::make(), 1);
    addTo(menu, {500, 300}, log, "below");
    addTo(menu, {540, 300}, log, "above");
    game.tap(520, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"above"}));
}

// Everyone but the layer declines, so the touch travels the full path and the log records it. The
// nodes are given no size, which shows that a handler is asked wherever the touch lands and
// decides for itself.
TEST_F(Input, ChildrenDrawnOverTheirParentAreAskedBeforeIt) {
    std::vector<std::string> order;
    auto listener = [&order](const char* name, bool claim) {
        return TouchHandler{[&order, name, claim](Vec2) {
                                order.push_back(name);
                                return claim;
                            },
                            nullptr, nullptr, true};
    };
    Node* parent = layer->addChild(Node::make(), 1);
    Node* front = parent->addChild(Node::make(), 2);
    Node* behind = parent->addChild(Node::make(), -1);
    Node* top = layer->addChild(Node::make(), 5);
    parent->setTouchHandler(listener("parent", false));
    front->setTouchHandler(listener("front", false));
    behind->setTouchHandler(listener("behind", false));
    top->setTouchHandler(listener("top", false));
    layer->setTouchHandler(listener("layer", true));
    game.tap(1, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"top", "front", "parent", "behind", "layer"}));
}

TEST_F(Input, BackKeyReachesOnlyLayersThatEnabledKeys) {
    struct KeyLayer : Layer {
        int backs = 0;
        // The comparison counts as 1 or 0, so other keys leave the total unchanged.
        void keyReleased(Key k) override { backs += k == Key::Back; }
    };
    auto scene = std::make_unique<Scene>();
    auto* keys = scene->addChild(std::unique_ptr<KeyLayer>(new KeyLayer()));
    stage().replace(std::move(scene));
    // A frame runs before the key is sent so that the new scene is in place to receive it.
    game.frames(1);
    game.back();
    EXPECT_EQ(keys->backs, 0);
    keys->setKeysEnabled(true);
    game.back();
    EXPECT_EQ(keys->backs, 1);
}

}  // namespace
