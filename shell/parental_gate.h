// ParentalGate: the grown-up check shown before the game opens any link out of
// itself. Pushed over the running scene (which stays paused below), it shows
// four numbers as dot tiles in a row and a keypad of the numbers 1 to 9; tapping
// the four keys in the shown order passes it. Any other touch is a mistake: the
// row shakes and the order starts again; the third mistake, the close button or
// the back key closes the gate without opening anything. A grown-up counts the
// dots and taps in seconds without reading a word; a child's random taps miss.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"

class ParentalGate : public engine::Layer {
public:
    static constexpr int kSequenceLength = 4;
    static constexpr int kMistakesAllowed = 3;

    // A gate that calls `passed` once, when a grown-up passes it.
    static std::unique_ptr<engine::Scene> create(std::function<void()> passed);
    // The gate on top of the stage, or null.
    static ParentalGate* showing();

    explicit ParentalGate(std::function<void()> passed) : passed(std::move(passed)) {}
    bool build() override;
    const char* className() const override { return "ParentalGate"; }
    void keyReleased(engine::Key key) override;

    // Closes the gate as passed (the link opens) or failed (nothing opens).
    void pass() { finish(true); }
    void fail() { finish(false); }

    // The numbers to tap, in order; where key n (1 to 9) and the close button sit.
    const std::array<int, kSequenceLength>& order() const { return sequence; }
    static engine::Vec2 keyPosition(int n);
    static constexpr engine::Vec2 kClosePosition{838, 588};

private:
    void closePressed();
    void keyPressed(int n);
    void mistake();
    void showProgress();
    void finish(bool opened);

    std::function<void()> passed;
    std::array<int, kSequenceLength> sequence{};
    std::array<engine::Sprite*, kSequenceLength> tiles{};
    std::array<engine::MenuItem*, 9> keys{};
    engine::Node* tileRow = nullptr;
    engine::MenuItem* closeButton = nullptr;
    int progress = 0;
    int mistakes = 0;
    bool finished = false;
};
