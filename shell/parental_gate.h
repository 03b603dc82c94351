// ParentalGate: the grown-up check shown before the game opens any link out of
// itself. Pushed over the running scene (which stays paused below), it shows a
// six-digit number written out in words and a keypad of the digits 0 to 9 and a
// tick; a grown-up reads the number, types its digits and taps the tick. The
// keys change places after every press, and one mistake (a wrong digit, the
// tick too early, a touch beside the keys), the close button or the back key
// closes the gate with nothing opened. A child who cannot read it has nothing
// to count, and random taps get through about once in 10^7 tries or fewer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/text_label.h"
#include "names/game_names.h"

class ParentalGate : public engine::Layer {
public:
    static constexpr int kDigits = 6;
    // The keys: the digits 0 to 9 by their value, then the tick.
    static constexpr int kTick = 10;
    static constexpr int kKeyCount = 11;

    // A gate that calls `passed` once, when a grown-up passes it.
    static std::unique_ptr<engine::Scene> create(std::function<void()> passed);
    // The gate on top of the stage, or null.
    static ParentalGate* showing();

    explicit ParentalGate(std::function<void()> passed) : passed(std::move(passed)) {}
    bool build() override;
    const char* className() const override { return names::scene::kParentalGate; }
    void keyReleased(engine::Key key) override;

    // Closes the gate as passed (the link opens) or failed (nothing opens).
    void pass() { finish(true); }
    void fail() { finish(false); }

    // The number to type, and the digits typed so far.
    int answer() const { return number; }
    const std::string& typed() const { return typedDigits; }
    // Where key k (a digit, or kTick) stands now, and the close button.
    engine::Vec2 keyPosition(int k) const;
    static constexpr engine::Vec2 kClosePosition{838, 588};

private:
    void keyPressed(int k);
    void placeKeys();
    void showTyped();
    void finish(bool opened);

    std::function<void()> passed;
    std::uint32_t randomState = 1;
    int number = 0;
    std::string digits;  // the answer's digits
    std::string typedDigits;
    std::array<engine::MenuItem*, kKeyCount> keys{};
    engine::TextLabel* typedLabel = nullptr;
    bool finished = false;
};
