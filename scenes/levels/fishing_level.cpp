// Building a fishing level: its state, its node tree in drawing order, its
// listeners and interval callbacks; and the registration of the nine level
// classes by name.
#include "scenes/levels/fishing_level.h"

#include <string>
#include <utility>

#include "bridge/private_message.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "names/game_names.h"
#include "scenes/levels/kind_difficulty.h"
#include "scenes/preparation/design_catalogue.h"
#include "shell/scene_registry.h"
#include "toolkit/scrolling_strip.h"

using namespace engine;

namespace {

const Vec2 kCentre{548, 320};
const Vec2 kPopupParking{548, 920};
const char* kLabelFont = "f_DalelandsUncialCondensed.otf";

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".png"; }

}  // namespace

FishingLevel::FishingLevel(const LevelParams& table)
    : table(table), params(table), secondsLeft(table.secondsLeft), swimTimes(table.swimTimes) {}

bool FishingLevel::build() {
    if (!Layer::build()) return false;
    params = kind_difficulty::kinder(table, kind_difficulty::losses(store(), table.number));
    secondsLeft = params.secondsLeft;

    privateMessage(names::word::kCacheSlot1);
    setTouchHandler({[this](Vec2 p) { return touchBegan(p); }, [](Vec2) {}, [](Vec2) {}, true});
    setKeysEnabled(true);

    buildPopup(failPopup, "p12_score.png", "failPopup", failHomeButton, failReplayButton, "fail");
    buildPopup(winPopup, "p12_complete.png", "winPopup", winHomeButton, winReplayButton, "win");

    coinCount = store().getInt(names::key::kCoin, 0);

    buildSea();
    buildFish();
    schedule(0.2, [this](float dt) { positionChange(dt); });

    buildBoat();
    buildLine();
    buildBars();
    effects.build(this, coinCount, scoreBar->position(), timeBar->position());
    outcomeEffects.build(this, winPopup, cat);
    buildCastHint();

    schedule(0.2, [this](float dt) { fishCatcher(dt); });
    schedule(1.0, [this](float dt) { timer(dt); });
    return true;
}

void FishingLevel::buildPopup(Sprite*& popup, const char* image, const char* name, MenuItem*& homeButton,
                              MenuItem*& replayButton, const char* prefix) {
    popup = addSprite(this, image, name, kPopupParking, 500);
    popup->setVisible(false);
    Menu* menu = addMenu(popup, std::string(prefix) + "Menu", 500);
    auto callback = [this](MenuItem* sender) { levelComplete(sender); };
    homeButton =
        addMenuItem(menu, "c_btn_home.png", "c_btn_home.png", std::string(prefix) + "HomeButton", {468, 280}, callback);
    replayButton = addMenuItem(menu, "c_btn_replay.png", "c_btn_replay.png", std::string(prefix) + "ReplayButton",
                               {628, 280}, callback);
}

// Two endless strips (the backdrop and the front water) over a still back water.
// Each strip shows its image twice side by side; the copy that leaves on the left
// jumps back to the right in a zero-time move.
void FishingLevel::buildSea() {
    auto strip = [this](const char* image, const char* name, Vec2 start, int z, bool flip) {
        Sprite* s = addSprite(this, image, name, start, z);
        s->setFlipX(flip);
        return s;
    };
    Sprite* backgroundA = strip("p2_bg.png", "backgroundA", kCentre, -1, false);
    Sprite* backgroundB = strip("p2_bg.png", "backgroundB", {1643, 320}, -1, false);
    scrollStrip(backgroundA, backgroundB, -547, 1642, 45, 90);
    // The backdrop's tiles hold no sun (one in each would show two at once as
    // they pass): the sun stands still over the sky, beside the cat. Its glow stays
    // inside the design, so a tall screen's margin does not cut it off.
    addSprite(this, "c_sun.png", "fxSun", {772, 562}, -1)->setScale(0.62f);

    strip("p2_water_2.png", "backWaterA", kCentre, 1, false)->setOpacity(140);
    strip("p2_water_2.png", "backWaterB", kCentre, 1, false)->setOpacity(140);

    Sprite* frontWaterA = strip("p2_water_1.png", "frontWaterA", kCentre, 3, false);
    Sprite* frontWaterB = strip("p2_water_1.png", "frontWaterB", {1638, 320}, 3, true);
    scrollStrip(frontWaterA, frontWaterB, -547, 1638, 10, 20);
}

// The cat, then the boat carrying the chosen boat trim and rod.
void FishingLevel::buildBoat() {
    const int boatDesign = chosenDesign(boatCatalogue) + 1;
    const int rodDesign = chosenDesign(rodCatalogue.designs) + 1;
    cat = CatPuppet::build(this, {648, 520});

    boat = addSprite(this, numbered("p2_boat_", boatDesign), "boat", {548, 350}, 1);
    boat->setAnchor({0.5f, 0});
    boat->run(act::forever(
        act::sequence(act::rotateTo(params.boatRockTime, 0.5f), act::rotateTo(params.boatRockTime, -0.5f))));
    boatTrim = addSprite(boat, numbered("p2_boat_1_", boatDesign), "boatTrim", {213, 85}, 3);
    rod = addSprite(boat, numbered("p2_stick_", rodDesign), "rod", {178, 150}, 4);
    rod->setScale(0.9f);
}

// The invisible marker that paces the cast, the 30 segments stacked on the rod
// tip, the chosen hook riding on segment 1, and the reel circle.
void FishingLevel::buildLine() {
    hookMarker = addSprite(this, "p2_hook.png", "hookMarker", rodTip + Vec2{3, -35}, 13);
    hookMarker->setAnchor({0, 1});
    hookMarker->setVisible(false);
    for (int k = 0; k < kSegmentCount; ++k) {
        lineSegments[k] = addSprite(this, "p2_string_1.png", "lineSegments[" + std::to_string(k) + "]", rodTip, 12);
        lineSegments[k]->setAnchor({0, 1});
    }
    const int hookDesignNumber = chosenDesign(hookCatalogue.designs) + 1;
    hookDesign = addSprite(lineSegments[1], numbered("p2_hook_", hookDesignNumber), "hookDesign", {16, -7}, 1);
    reelCircle = addSprite(this, "circle.png", "reelCircle", rodTip + params.reelRestOffset, 15);
    reelCircle->setScale(0.5f);
}

// The frames with their two bars, the coin-reward nodes and the celebration particles.
void FishingLevel::buildBars() {
    auto bar = [this](const char* name, Vec2 at) {
        ProgressBar* b = addNamed(this, ProgressBar::make("c_bar.png"), name, at, 10);
        b->setAnchor({0, 0});
        b->setChangeRate({1, 0});
        b->setMidpoint({0, 0.1f});
        b->setPercent(0);
        return b;
    };
    addSprite(this, "c_bag_back.png", "bagFrame", kCentre, 12);
    scoreBar = bar("scoreBar", {70, 540});
    addSprite(this, "c_clock_bar.png", "clockFrame", kCentre, 12);
    timeBar = bar("timeBar", {873, 538});

    flyingCoin = addSprite(this, "c_coin.png", "flyingCoin", {448, 320}, 50);
    flyingCoin->setVisible(false);
    coinIcon = addSprite(this, "c_coin_menu.png", "coinIcon", {348, 560}, 50);
    coinIcon->setVisible(false);
    coinLabel = addNamed(this, TextLabel::make("0", kLabelFont, 32), "coinLabel", {373, 560}, 50);
    coinLabel->setColor({0, 0, 0});
    coinLabel->setVisible(false);

    doneParticles = addNamed(this, ParticleSystem::make("p_done.plist"), "doneParticles", kCentre, 40);
    doneParticles->stop();
}

namespace {
template <std::size_t... I>
std::array<SceneRegistration, sizeof...(I)> registerLevels(std::index_sequence<I...>) {
    return {SceneRegistration(kLevelTable[I].className, &makeScene<Level<static_cast<int>(I) + 1>>)...};
}
const auto registrations = registerLevels(std::make_index_sequence<kLevelTable.size()>{});
}  // namespace
