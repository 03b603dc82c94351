// The back button of a platform without a back key: hidden unless asked for;
// shown, a tap on it does in every scene exactly what the back key does, the
// game never sees that tap, and it stands clear of every button of the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/back_button.h"
#include "engine/menu.h"
#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"

namespace {

headless::HeadlessGame::Options unlaunched() {
    headless::HeadlessGame::Options o;
    o.launch = false;
    return o;
}

struct Place {
    const char* label;
    std::function<void(headless::HeadlessGame&)> reach;
};

void openAndSettle(headless::HeadlessGame& g, const char* scene) {
    ASSERT_TRUE(g.open(scene));
    g.wait(1.5);
}

// Every scene a child can stand in, and the dialogs over them.
const std::vector<Place>& places() {
    static const std::vector<Place> all = [] {
        std::vector<Place> p;
        for (const char* scene : {"Home", "Play1", "Play1a", "Play1b", "Selection1", "Play2", "Play3", "Play4", "Play5",
                                  "Play6", "Play7", "Play8", "Play9", "Play10"})
            p.push_back({scene, [scene](headless::HeadlessGame& g) { openAndSettle(g, scene); }});
        p.push_back({"the exit dialog over the title", [](headless::HeadlessGame& g) {
                         openAndSettle(g, "Home");
                         g.back();
                         g.wait(1.5);
                     }});
        p.push_back({"the grown-up gate over the title", [](headless::HeadlessGame& g) {
                         openAndSettle(g, "Home");
                         g.tap(988, 95);  // the rate button
                         g.wait(0.5);
                     }});
        p.push_back({"a level's failure popup", [](headless::HeadlessGame& g) {
                         openAndSettle(g, "Play2");
                         g.wait(52);
                     }});
        return p;
    }();
    return all;
}

// What one game shows at `place` before and after going back, by the back key
// or by the back button. One game at a time: the engine has one live runtime.
struct BackTrip {
    std::string before, after, scene;
};

BackTrip goBack(const Place& place, bool byButton) {
    headless::HeadlessGame game(whiskerbayGame(), unlaunched());
    game.showBackButton(byButton);
    place.reach(game);
    BackTrip trip;
    trip.before = session::jsonLine(game.dump());
    if (byButton) game.tap(engine::kBackButtonAt.x, engine::kBackButtonAt.y);
    else game.back();
    game.wait(2);
    trip.after = session::jsonLine(game.dump());
    trip.scene = game.sceneClass();
    return trip;
}

// The same seed and the same place, then the back key in one game and the
// back button in the other: the two games must end in the very same state.
TEST(BackButton, ActsExactlyAsTheBackKeyInEveryScene) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.label);
        const BackTrip byKey = goBack(place, false), byButton = goBack(place, true);
        EXPECT_NE(byKey.after, byKey.before) << "the back key does something here";
        EXPECT_EQ(byButton.before, byKey.before) << "the button alone changes nothing";
        EXPECT_EQ(byButton.after, byKey.after);
        EXPECT_EQ(byButton.scene, byKey.scene);
    }
}

TEST(BackButton, IsHiddenUnlessThePlatformAsksAndThenTheCornerIsTheGames) {
    headless::HeadlessGame game(whiskerbayGame(), unlaunched());
    EXPECT_EQ(engine::stage().chrome(), nullptr);
    game.showBackButton(true);
    ASSERT_NE(engine::stage().chrome(), nullptr);
    game.showBackButton(false);
    EXPECT_EQ(engine::stage().chrome(), nullptr);
    // Without it, a tap in the corner of the level map is the map's own (it
    // claims every touch) and changes no scene.
    openAndSettle(game, "Selection1");
    game.tap(engine::kBackButtonAt.x, engine::kBackButtonAt.y);
    game.wait(2);
    EXPECT_EQ(game.sceneClass(), "Selection1");
}

// The box of `node` in the scene's space.
engine::Rect sceneBox(const engine::Node& node) {
    const engine::Rect b = node.boundingBox();
    const engine::Affine toScene = node.parent()->sceneTransform();
    const engine::Vec2 a = toScene.apply(b.origin), c = toScene.apply({b.maxX(), b.maxY()});
    return {{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::abs(c.x - a.x), std::abs(c.y - a.y)}};
}

void collectButtons(const engine::Node& node, std::vector<const engine::MenuItem*>& out) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node); item && item->visibleInTree()) out.push_back(item);
    for (const auto& child : node.children()) collectButtons(*child, out);
}

TEST(BackButton, StandsClearOfEveryButtonOfTheGame) {
    std::size_t checked = 0;
    for (const Place& place : places()) {
        SCOPED_TRACE(place.label);
        headless::HeadlessGame game(whiskerbayGame(), unlaunched());
        game.showBackButton(true);
        place.reach(game);
        const engine::Node* button = engine::stage().chrome()->findByName("backButton");
        ASSERT_NE(button, nullptr);
        const engine::Rect corner = sceneBox(*button);
        ASSERT_GT(corner.size.width, 20);
        std::vector<const engine::MenuItem*> buttons;
        for (engine::Scene* scene : engine::stage().stack()) collectButtons(*scene, buttons);
        for (const engine::MenuItem* item : buttons) EXPECT_FALSE(sceneBox(*item).intersects(corner)) << item->name();
        checked += buttons.size();
    }
    EXPECT_GT(checked, 30u) << "the places' buttons were found";
}

}  // namespace
