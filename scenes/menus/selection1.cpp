#include "scenes/menus/selection1.h"

#include <string>

#include "bridge/private_message.h"
#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "shell/scene_registry.h"

using namespace engine;

namespace {
// The spots of stars 1 to 7, the same on both pages.
constexpr Vec2 kStarPoints[7] = {{898, 380}, {748, 460}, {598, 520}, {428, 470}, {293, 380}, {213, 270}, {68, 250}};
constexpr Vec2 kPageShown{548, 320};

// One row of the map per value of "level": where the boat waits, which star it
// sails to (1 to 7) and which level scene that opens. Values 7 to 9 are on page two.
struct MapRow {
    Vec2 boatAt;
    int targetStar = 0;
    int playScene = 0;
};
constexpr MapRow kMap[10] = {
    {{1028, 300}, 1, 2},     {kStarPoints[0], 2, 3},  {kStarPoints[1], 3, 4}, {kStarPoints[2], 4, 5},
    {kStarPoints[3], 5, 6},  {kStarPoints[4], 6, 7},  {kStarPoints[5], 7, 8}, {{998, 420}, 1, 9},
    {kStarPoints[0], 2, 10}, {kStarPoints[1], 3, 10},
};
bool onMap(int v) { return v >= 0 && v < 10; }

}  // namespace

bool Selection1::build() {
    if (!Layer::build()) return false;
    setKeysEnabled(true);
    privateMessage(names::word::kCacheSlot2);
    // A value no play writes (a damaged or edited save) would leave the map
    // without a boat to sail: it counts as a new player's 0.
    mapValue = store().getInt(names::key::kLevel, 0);
    if (!onMap(mapValue)) mapValue = 0;

    pageOneBackground = addSprite(this, "s1_bg.png", "pageOneBackground", kPageShown, 0);
    pageTwoBackground = addSprite(this, "s1_bg.png", "pageTwoBackground", {-548, 320}, 1);
    // The second page is the first one's sea mirrored, so its islands lie
    // elsewhere, in the warm light of evening: the player sees the voyage has
    // gone on. The route is drawn with the stars, the same on both pages.
    pageTwoBackground->setFlipX(true);
    pageTwoBackground->setColor({255, 214, 232});
    // The boat sails as the finger lands on it.
    Menu* boatMenu = addMenu(this, "boatMenu", 2, Menu::Trigger::Press);
    boatMarker = addMenuItem(
        boatMenu, "s1_boat.png", "s1_boat.png", "boatMarker", {0, 0}, [this](MenuItem*) { sail(); }, 2);
    handHint = addSprite(this, "c_hand.png", "handHint", {0, 0}, 2);
    handHint->run(act::forever(act::sequence(act::rotateTo(0.2, 4), act::rotateTo(0.2, -4), act::rotateTo(0.2, 0))));
    for (int k = 1; k <= 7; ++k) {
        const std::string image = "s1_star_" + std::to_string(k) + ".png";
        pageOneStars[k - 1] = addSprite(this, image, "pageOneStars[" + std::to_string(k) + "]", kStarPoints[k - 1], 0);
    }
    for (int k = 1; k <= 7; ++k) {
        const std::string image = "s1_star_" + std::to_string(k) + ".png";
        pageTwoStars[k - 1] = addSprite(this, image, "pageTwoStars[" + std::to_string(k) + "]", kStarPoints[k - 1], 1);
        pageTwoStars[k - 1]->setVisible(false);
    }

    markStars();
    placeMarker(kMap[mapValue].boatAt);
    auto showPageTwoStars = [this] {
        for (Sprite* star : pageTwoStars) star->setVisible(true);
    };
    if (mapValue == 7) {
        pageTwoBackground->run(act::sequence(act::moveTo(1.0, kPageShown), act::call(showPageTwoStars)));
    } else if (mapValue > 7) {
        showPageTwoStars();
        pageTwoBackground->setPosition(kPageShown);
    }
    return true;
}

// Marks of their own on the stars, beside the map's nodes: a check on the levels
// done, a pulsing ring on the one the boat sails to and a padlock on those
// still locked; page two's first stars carry the numbers of levels 8 and 9,
// and its stars past the last level only padlocks.
void Selection1::markStars() {
    constexpr int kLastLevel = 9;
    const int target = kMap[mapValue].playScene - 1;  // the level the boat sails to
    const int done = mapValue == kLastLevel ? kLastLevel : target - 1;
    for (int page = 0; page < 2; ++page)
        for (int k = 1; k <= 7; ++k) {
            Sprite* star = (page == 0 ? pageOneStars : pageTwoStars)[k - 1];
            const int level = page * 7 + k;
            const Vec2 middle{star->contentSize().width / 2, star->contentSize().height / 2};
            const std::string name = "fxStarMarks[" + std::to_string(level) + "]";
            if (page == 1 && level <= kLastLevel)
                addSprite(star, "s1_number_" + std::to_string(level) + ".png", name + ".number", middle, 1);
            if (level > kLastLevel) {
                addSprite(star, "s1_locked.png", name, middle, 2);
            } else if (level <= done) {
                addSprite(star, "s1_done.png", name, middle + Vec2{26, -22}, 2);
            } else if (level == target) {
                Sprite* ring = addSprite(star, "s1_current.png", name, middle, 2);
                ring->run(act::forever(act::sequence(act::scaleTo(0.5, 1.12f), act::scaleTo(0.5, 0.94f))));
            } else {
                addSprite(star, "s1_locked.png", name, middle + Vec2{26, -22}, 2);
            }
        }
}

void Selection1::placeMarker(Vec2 at) {
    boatMarker->setPosition(at);
    handHint->setPosition(at);
}

void Selection1::sail() {
    if (touchLocked) return;
    touchLocked = true;
    audio().playEffect("m_click.mp3");
    const MapRow& row = kMap[mapValue];
    const Vec2 target = kStarPoints[row.targetStar - 1];
    const std::string level = "Play" + std::to_string(row.playScene);
    // The hand sails beside the boat; the boat's sail opens the level once.
    engine::stage().expect(Transition::Kind::TiledFade);
    handHint->run(act::moveTo(1.0, target));
    boatMarker->run(act::sequence(act::moveTo(1.0, target),
                                  act::call([level] { replaceScene(level, Transition::tiledFade(1.0)); })));
}

void Selection1::keyReleased(Key key) {
    backKey.keyReleased(*this, key, [this] {
        audio().playEffect("m_click.mp3");
        cleanup();
        replaceScene(names::scene::kHome, Transition::pageTurn(1.0));
    });
}

static SceneRegistration registration(names::scene::kLevelMap, &engine::makeScene<Selection1>);
