// Building a fishing level: its state, its node tree in drawing order, its
// listeners and interval callbacks; and the registration of the nine level
// classes by name.
#include "scenes/levels/fishing_level.h"

#include <string>
#include <utility>

#include "bridge/private_message.h"
#include "engine/runtime.h"
#include "shell/scene_registry.h"
#include "toolkit/scrolling_strip.h"

using namespace engine;

namespace {

const Vec2 kCentre{548, 320};
const Vec2 kPopupParking{548, 920};
const char* kLabelFont = "f_DalelandsUncialCondensed.otf";

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".png"; }

template <class T>
T* named(T* node, std::string name) {
    node->setName(std::move(name));
    return node;
}

}  // namespace

FishingLevel::FishingLevel(const LevelParams& params)
    : params(params),
      rodTip{393, 565},
      castTarget{0, 0},
      castAngle(0),
      lineBusy(false),
      hookOut(false),
      catching(false),
      caughtIndex(0),
      launchIndex(0),
      reelIndex(kSegmentCount - 1),
      scoreValue(0),
      timeValue(100),
      secondsLeft(params.secondsLeft),
      coinCount(0),
      swimTimes(params.swimTimes),
      fishActive{},
      fishStart{{{-152, 320}, {-152, 320}, {-152, 220}, {-152, 320}, {1248, 320}, {1248, 320}, {-152, 320},
                 {1248, 320}, {1248, 320}, {-152, 320}}},
      levelValue(0),
      backPressed(false),
      playEnded(false) {}

bool FishingLevel::build() {
    if (!Layer::build()) return false;

    privateMessage("cacheSlot1");
    setTouchHandler({[this](Vec2 p) { return touchBegan(p); }, [](Vec2) {}, [](Vec2) {}, true});
    setKeysEnabled(true);

    buildPopup(failPopup, "p12_score.png", "failPopup", failHomeButton, failReplayButton, "fail");
    buildPopup(winPopup, "p12_complete.png", "winPopup", winHomeButton, winReplayButton, "win");

    coinCount = store().getInt("coin", 0);

    buildSea();
    buildFish();
    schedule(0.2, [this](float dt) { positionChange(dt); });

    buildBoat();
    buildLine();
    buildBars();
    buildCastHint();

    schedule(0.2, [this](float dt) { fishCatcher(dt); });
    schedule(1.0, [this](float dt) { timer(dt); });
    return true;
}

void FishingLevel::buildPopup(Sprite*& popup, const char* image, const char* name, MenuItem*& homeButton,
                              MenuItem*& replayButton, const char* prefix) {
    popup = named(addChild(Sprite::make(image), 500), name);
    popup->setPosition(kPopupParking);
    popup->setVisible(false);
    auto menu = Menu::make();
    menu->setName(std::string(prefix) + "Menu");
    menu->setPosition(0, 0);
    auto callback = [this](MenuItem* sender) { levelComplete(sender); };
    homeButton = named(menu->addItem(MenuItem::make("c_btn_home.png", "c_btn_home.png", callback)),
                       std::string(prefix) + "HomeButton");
    homeButton->setPosition(468, 280);
    replayButton = named(menu->addItem(MenuItem::make("c_btn_replay.png", "c_btn_replay.png", callback)),
                         std::string(prefix) + "ReplayButton");
    replayButton->setPosition(628, 280);
    popup->addChild(std::move(menu), 500);
}

// Two endless strips (the backdrop and the front water) over a still back water.
// Each strip shows its image twice side by side; the copy that leaves on the left
// jumps back to the right in a zero-time move.
void FishingLevel::buildSea() {
    auto strip = [this](const char* image, const char* name, Vec2 start, int z, bool flip) {
        Sprite* s = named(addChild(Sprite::make(image), z), name);
        s->setPosition(start);
        s->setFlipX(flip);
        return s;
    };
    Sprite* backgroundA = strip("p2_bg.png", "backgroundA", kCentre, -1, false);
    Sprite* backgroundB = strip("p2_bg.png", "backgroundB", {1643, 320}, -1, false);
    scrollStrip(backgroundA, backgroundB, -547, 1642, 45, 90);

    strip("p2_water_2.png", "backWaterA", kCentre, 1, false)->setOpacity(140);
    strip("p2_water_2.png", "backWaterB", kCentre, 1, false)->setOpacity(140);

    Sprite* frontWaterA = strip("p2_water_1.png", "frontWaterA", kCentre, 3, false);
    Sprite* frontWaterB = strip("p2_water_1.png", "frontWaterB", {1638, 320}, 3, true);
    scrollStrip(frontWaterA, frontWaterB, -547, 1638, 10, 20);
}

void FishingLevel::buildFish() {
    for (int i = 0; i < kFishCount; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        fish[i] = named(addChild(Sprite::make(numbered("p12_fish_", i + 1)), 5), "fish" + index);
        fish[i]->setPosition(fishStart[i]);
        fish[i]->setVisible(true);
        fishBubbles[i] = named(fish[i]->addChild(ParticleSystem::make("p_fish.plist"), 0), "fishBubbles" + index);
        fishBubbles[i]->setPosition(kCentre);
    }
}

// The cat, then the boat carrying the chosen boat trim and rod.
void FishingLevel::buildBoat() {
    const int boatDesign = store().getInt("boat", 0) + 1;
    const int rodDesign = store().getInt("stick", 0) + 1;
    cat = CatPuppet::build(this, {648, 520});

    boat = named(addChild(Sprite::make(numbered("p2_boat_", boatDesign)), 1), "boat");
    boat->setPosition(548, 350);
    boat->setAnchor({0.5f, 0});
    boat->run(act::forever(act::sequence(act::rotateTo(params.boatRockTime, 0.5f),
                                         act::rotateTo(params.boatRockTime, -0.5f))));
    boatTrim = named(boat->addChild(Sprite::make(numbered("p2_boat_1_", boatDesign)), 3), "boatTrim");
    boatTrim->setPosition(213, 85);
    rod = named(boat->addChild(Sprite::make(numbered("p2_stick_", rodDesign)), 4), "rod");
    rod->setPosition(178, 150);
    rod->setScale(0.9f);
}

// The invisible marker that paces the cast, the 30 segments stacked on the rod
// tip, the chosen hook riding on segment 1, and the reel circle.
void FishingLevel::buildLine() {
    hookMarker = named(addChild(Sprite::make("p2_hook.png"), 13), "hookMarker");
    hookMarker->setPosition(rodTip + Vec2{3, -35});
    hookMarker->setAnchor({0, 1});
    hookMarker->setVisible(false);
    for (int k = 0; k < kSegmentCount; ++k) {
        lineSegments[k] = named(addChild(Sprite::make("p2_string_1.png"), 12), "lineSegments[" + std::to_string(k) + "]");
        lineSegments[k]->setPosition(rodTip);
        lineSegments[k]->setAnchor({0, 1});
    }
    const int hookDesignNumber = store().getInt("hook", 0) + 1;
    hookDesign = named(lineSegments[1]->addChild(Sprite::make(numbered("p2_hook_", hookDesignNumber)), 1), "hookDesign");
    hookDesign->setPosition(16, -7);
    reelCircle = named(addChild(Sprite::make("circle.png"), 15), "reelCircle");
    reelCircle->setPosition(rodTip + params.reelRestOffset);
    reelCircle->setScale(0.5f);
}

// The frames with their two bars, the coin-reward nodes and the celebration particles.
void FishingLevel::buildBars() {
    auto bar = [this](const char* name, Vec2 at) {
        ProgressBar* b = named(addChild(ProgressBar::make("c_bar.png"), 10), name);
        b->setPosition(at);
        b->setAnchor({0, 0});
        b->setChangeRate({1, 0});
        b->setMidpoint({0, 0.1f});
        b->setPercent(0);
        return b;
    };
    named(addChild(Sprite::make("c_bag_back.png"), 12), "bagFrame")->setPosition(kCentre);
    scoreBar = bar("scoreBar", {70, 540});
    named(addChild(Sprite::make("c_clock_bar.png"), 12), "clockFrame")->setPosition(kCentre);
    timeBar = bar("timeBar", {873, 538});

    flyingCoin = named(addChild(Sprite::make("c_coin.png"), 50), "flyingCoin");
    flyingCoin->setPosition(448, 320);
    flyingCoin->setVisible(false);
    coinIcon = named(addChild(Sprite::make("c_coin_menu.png"), 50), "coinIcon");
    coinIcon->setPosition(348, 560);
    coinIcon->setVisible(false);
    coinLabel = named(addChild(TextLabel::make("0", kLabelFont, 32), 50), "coinLabel");
    coinLabel->setPosition(373, 560);
    coinLabel->setColor({0, 0, 0});
    coinLabel->setVisible(false);

    doneParticles = named(addChild(ParticleSystem::make("p_done.plist"), 40), "doneParticles");
    doneParticles->setPosition(kCentre);
    doneParticles->stop();
}

namespace {
template <std::size_t... I>
std::array<SceneRegistration, sizeof...(I)> registerLevels(std::index_sequence<I...>) {
    return {SceneRegistration(kLevelTable[I].className, &makeScene<Level<static_cast<int>(I) + 1>>)...};
}
const auto registrations = registerLevels(std::make_index_sequence<kLevelTable.size()>{});
}  // namespace
