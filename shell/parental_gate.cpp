#include "shell/parental_gate.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"
#include "shell/number_words.h"

using namespace engine;

namespace {

// What a grown-up reads stands on the plates of the gate's backdrop: the
// instruction white on its dark head, the number in words dark on its white
// card, the digits typed white on their dark strip.
const char* kFont = "f_MarkerFelt.ttf";
constexpr Color3 kInk{59, 43, 79};
constexpr Color3 kWhite{255, 255, 255};
constexpr float kHeadWidth = 510, kCardWidth = 540;
// The keys stand on a grid of four columns and three rows, one place left empty.
constexpr std::array<float, 4> kColumnX{368, 488, 608, 728};
constexpr std::array<float, 3> kRowY{318, 203, 88};
constexpr int kPlaces = 12;
constexpr float kKeyScale = 0.9f;

std::string keyImage(int k) {
    return k == ParentalGate::kTick ? "g_key_ok.png" : "g_key_" + std::to_string(k) + ".png";
}

Vec2 place(int p) { return {kColumnX[p % 4], kRowY[p / 4]}; }

}  // namespace

std::unique_ptr<Scene> ParentalGate::create(std::function<void()> passed) {
    return makeScene<ParentalGate>(std::move(passed));
}

ParentalGate* ParentalGate::showing() {
    Scene* running = stage().running();
    return running ? dynamic_cast<ParentalGate*>(running->layer()) : nullptr;
}

Vec2 ParentalGate::keyPosition(int k) const { return keys[k]->position(); }

bool ParentalGate::build() {
    if (!Layer::build()) return false;
    // A touch that lands on no key and not on the close button is a mistake.
    setTouchHandler({[this](Vec2) {
                         if (!finished) fail();
                         return true;
                     },
                     [](Vec2) {}, [](Vec2) {}, true});
    setKeysEnabled(true);
    // The gate draws from its own generator, seeded by the frame it opens on,
    // so it leaves the game's random sequence alone and a replayed session
    // shows the same number. Both halves run from 100 to 999: always six
    // digits, always two parts in words.
    randomState = static_cast<std::uint32_t>(runtime().gameFrames() % 2147483646) + 1;
    std::minstd_rand generator(randomState);
    std::uniform_int_distribution<int> half(100, 999);
    number = half(generator) * 1000 + half(generator);
    randomState = generator();
    digits = std::to_string(number);
    const std::string words = number_words::inWords(number);
    const std::size_t comma = words.find(", ");

    addSprite(this, "g_bg.png", "gateBackdrop", {548, 320}, 0);
    // A line wider than its plate is set smaller to fit it.
    auto line = [this](const std::string& text, const char* name, Vec2 at, int size, Color3 colour, float width) {
        TextLabel* label = addNamed(this, TextLabel::make(text, kFont, size), name, at, 1);
        label->setColor(colour);
        if (label->contentSize().width > width) label->setScale(width / label->contentSize().width);
        return label;
    };
    // The instruction in two lines, so it is set large enough to read on a phone.
    line("Grown-ups: type this number,", "gateHelp1", {526, 593}, 27, kWhite, kHeadWidth);
    line("then tap the tick", "gateHelp2", {526, 560}, 27, kWhite, kHeadWidth);
    line(words.substr(0, comma + 1), "gateWords1", {548, 514}, 28, kInk, kCardWidth);
    line(words.substr(comma + 2), "gateWords2", {548, 477}, 28, kInk, kCardWidth);
    typedLabel = line("", "gateTyped", {548, 418}, 40, kWhite, kCardWidth);
    showTyped();

    // The keys and the close button answer the finger as it lands.
    Menu* keypad = addMenu(this, "gateKeypad", 1, Menu::Trigger::Press);
    for (int k = 0; k < kKeyCount; ++k) {
        keys[k] = addMenuItem(
            keypad, keyImage(k), keyImage(k), k == kTick ? "gateKeyTick" : "gateKey" + std::to_string(k), {0, 0},
            [this, k](MenuItem*) { keyPressed(k); }, 1);
        keys[k]->setScale(kKeyScale);
    }
    placeKeys();
    Menu* closeMenu = addMenu(this, "gateCloseMenu", 2, Menu::Trigger::Press);
    MenuItem* closeButton = addMenuItem(
        closeMenu, "c_coin_cancel.png", "c_coin_cancel.png", "gateClose", kClosePosition,
        [this](MenuItem*) {
            if (finished) return;
            audio().playEffect("m_click.mp3");
            fail();
        },
        2);
    closeButton->setScale(0.8f);
    return true;
}

// Puts the keys in new places, so a place that was right once is no more likely
// to be right next time.
void ParentalGate::placeKeys() {
    std::minstd_rand generator(randomState);
    std::array<int, kPlaces> places{};
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), generator);
    randomState = generator();
    for (int k = 0; k < kKeyCount; ++k) keys[k]->setPosition(place(places[k]));
}

void ParentalGate::keyPressed(int k) {
    if (finished) return;
    audio().playEffect("m_click.mp3");
    const bool complete = typedDigits.size() == digits.size();
    if (k == kTick) {
        complete ? pass() : fail();
        return;
    }
    if (complete || digits[typedDigits.size()] != static_cast<char>('0' + k)) {
        fail();
        return;
    }
    typedDigits += static_cast<char>('0' + k);
    showTyped();
    // After this touch: moved now, another key could come under the same finger.
    run(act::call([this] { placeKeys(); }));
}

void ParentalGate::showTyped() {
    std::string shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i) shown += ' ';
        shown += i < typedDigits.size() ? typedDigits[i] : '_';
    }
    typedLabel->setText(shown);
}

void ParentalGate::keyReleased(Key key) {
    if (key == Key::Back) fail();
}

void ParentalGate::finish(bool opened) {
    if (finished) return;
    // Set before the pop and the callback, so a later pass or fail returns above and the link
    // cannot open twice.
    finished = true;
    stage().pop();
    if (opened && passed) passed();
}
