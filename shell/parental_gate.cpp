/*
 * Lays out the puzzle in build and is then driven by input. Keys lead to keyPressed, which moves
 * progress on or hands over to mistake; touches elsewhere go to mistake directly. A completed
 * order, the third mistake, the close button and the back key all end in finish, which acts only
 * once. The tile colours hold no state of their own: showProgress repaints them from progress.
 */
#include "shell/parental_gate.h"

#include <random>

#include "engine/action.h"
#include "engine/node_building.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

constexpr float kTileY = 540;
constexpr std::array<float, ParentalGate::kSequenceLength> kTileX{368, 488, 608, 728};
constexpr Color3 kMatched{130, 230, 120};
constexpr Color3 kPlain{255, 255, 255};

// Four different numbers from 1 to 9. The gate draws them from its own
// generator, seeded by the frame it opens on, so it leaves the game's random
// sequence alone and a replayed session shows the same numbers.
std::array<int, ParentalGate::kSequenceLength> drawOrder(std::uint64_t frame) {
    // The remainder plus 1 gives a seed from 1 to 2147483646, which are the valid states of this
    // generator; 0 is not one.
    std::minstd_rand generator(static_cast<std::uint32_t>(frame % 2147483646) + 1);
    std::array<int, 9> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Shuffles from the back, swapping place i with one of the places 0 to i. Swaps keep every
    // number exactly once, so the four taken below always differ.
    for (int i = 8; i > 0; --i) std::swap(numbers[i], numbers[generator() % (i + 1)]);
    std::array<int, ParentalGate::kSequenceLength> order{};
    std::copy_n(numbers.begin(), order.size(), order.begin());
    return order;
}

}  // namespace

std::unique_ptr<Scene> ParentalGate::create(std::function<void()> passed) {
    return makeScene<ParentalGate>(std::move(passed));
}

ParentalGate* ParentalGate::showing() {
    Scene* running = stage().running();
    return running ? dynamic_cast<ParentalGate*>(running->layer()) : nullptr;
}

Vec2 ParentalGate::keyPosition(int n) {
    // Keys run left to right from the top row down: n = 5 gives column 1, row 1 and so {548, 260}.
    const int column = (n - 1) % 3, row = (n - 1) / 3;
    return {428.0f + 120.0f * column, 385.0f - 125.0f * row};
}

bool ParentalGate::build() {
    if (!Layer::build()) return false;
    // A touch that lands on no key and not on the close button is a mistake.
    setTouchHandler({[this](Vec2) {
                         if (!finished) mistake();
                         return true;
                     },
                     [](Vec2) {}, [](Vec2) {}, true});
    setKeysEnabled(true);
    // Must come before the tiles, whose image names are made from these numbers.
    sequence = drawOrder(runtime().gameFrames());

    addSprite(this, "g_bg.png", "gateBackdrop", {548, 320}, 0);
    // The tiles share this parent so that mistake can shake them as one row.
    tileRow = addNamed(this, Node::make(), "gateTiles", {0, 0}, 1);
    for (int i = 0; i < kSequenceLength; ++i)
        tiles[i] = addSprite(tileRow, "g_dots_" + std::to_string(sequence[i]) + ".png", "gateTile" + std::to_string(i),
                             {kTileX[i], kTileY}, 0);
    // The keys and the close button answer the finger as it lands.
    Menu* keypad = addMenu(this, "gateKeypad", 1, Menu::Trigger::Press);
    for (int n = 1; n <= 9; ++n) {
        const std::string image = "g_key_" + std::to_string(n) + ".png";
        keys[n - 1] = addMenuItem(
            keypad, image, image, "gateKey" + std::to_string(n), keyPosition(n),
            [this, n](MenuItem*) { keyPressed(n); }, 1);
    }
    Menu* closeMenu = addMenu(this, "gateCloseMenu", 2, Menu::Trigger::Press);
    closeButton = addMenuItem(
        closeMenu, "c_coin_cancel.png", "c_coin_cancel.png", "gateClose", kClosePosition,
        [this](MenuItem*) { closePressed(); }, 2);
    closeButton->setScale(0.8f);
    return true;
}

void ParentalGate::closePressed() {
    if (finished) return;
    audio().playEffect("m_click.mp3");
    fail();
}

void ParentalGate::keyPressed(int n) {
    if (finished) return;
    audio().playEffect("m_click.mp3");
    MenuItem* key = keys[n - 1];
    // A quick second tap may interrupt the bounce, so the key goes back to full size before it
    // starts again.
    key->stopAllActions();
    key->setScale(1);
    key->run(act::sequence(act::scaleTo(0.08, 0.9f), act::scaleTo(0.08, 1.0f)));
    // A wrong key is not taken as the start of a new try: with the order 3 7 1 9, tapping 3, 7, 3
    // leaves progress at 0, and 3 must be tapped again.
    if (n != sequence[progress]) {
        mistake();
        return;
    }
    ++progress;
    showProgress();
    if (progress == kSequenceLength) pass();
}

void ParentalGate::mistake() {
    progress = 0;
    showProgress();
    // A shake cut short would leave the row off its place, so it is reset first. The four moves
    // add up to zero (-14 + 28 - 28 + 14), which brings the row back after 0.3 s.
    tileRow->stopAllActions();
    tileRow->setPosition(0, 0);
    tileRow->run(act::sequence(act::moveBy(0.05, {-14, 0}), act::moveBy(0.1, {28, 0}), act::moveBy(0.1, {-28, 0}),
                               act::moveBy(0.05, {14, 0})));
    if (++mistakes >= kMistakesAllowed) fail();
}

void ParentalGate::showProgress() {
    for (int i = 0; i < kSequenceLength; ++i) tiles[i]->setColor(i < progress ? kMatched : kPlain);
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
