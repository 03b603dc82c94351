// The outcome's feedback nodes and their actions. The confetti's places,
// speeds and spins come from a fixed table, so they draw nothing from the
// game's random sequence.
#include "scenes/levels/outcome_effects.h"

#include <array>
#include <string>

#include "engine/action.h"
#include "engine/node_building.h"

using namespace engine;

namespace {

// The popup has come in 1.8 s after the decision (0.5 s, then its entrance).
constexpr double kPopupIn = 1.8;

// The stars in the popup's picture (their empty places), left to right, and
// their sizes against the star picture's.
struct StarPlace {
    Vec2 at;
    float scale = 1;
};
constexpr std::array<StarPlace, 3> kStars{{{{440, 428}, 0.74f}, {{548, 449}, 1.0f}, {{656, 428}, 0.74f}}};
constexpr double kStarGap = 0.35;

constexpr int kConfettiCount = 32;
// The confetti starts above the top of the tallest screen's margin and falls
// past the bottom of it (a 5:4 tablet shows about 120 units beyond each of the
// design's 640), so on no screen does it appear or vanish in mid-air; falling
// that much further takes it a third as long again as it would take over the
// design's height alone.
constexpr float kConfettiTop = 790, kConfettiBottom = -160;
constexpr double kConfettiFallStretch = 1.3;
constexpr int kOverPopups = 510;
constexpr int kUnderPopups = 499;
// The popup starts its entrance 1.0 s after the decision; the shade darkens
// with it, the burst shows as it settles.
constexpr double kEntranceStarts = 1.0;
constexpr Vec2 kPanelMiddle{548, 340};  // the middle of the popup's panel, in its picture
constexpr std::array<Color3, 6> kConfettiColours{
    {{255, 81, 71}, {255, 210, 58}, {79, 203, 47}, {58, 167, 255}, {255, 143, 171}, {180, 92, 240}}};

// Where the tear leaves the cat's right eye, in the body's own space.
constexpr Vec2 kTearStart{96, 236};

}  // namespace

void OutcomeEffects::build(Node* level, Sprite* winPopup, const CatPuppet& cat) {
    shade_ = addSprite(level, "p12_shade.png", "fxPopupShade", {548, 320}, kUnderPopups);
    shade_->setOpacity(0);
    shade_->setVisible(false);
    burst_ = addSprite(winPopup, "p12_burst.png", "fxWinBurst", kPanelMiddle, -1);
    burst_->setOpacity(0);
    for (std::size_t k = 0; k < kStars.size(); ++k) {
        Sprite* star = addSprite(winPopup, "p12_star.png", "fxWinStars[" + std::to_string(k) + "]", kStars[k].at, 1);
        star->setScale(0);
        stars_.push_back(star);
    }
    for (int i = 0; i < kConfettiCount; ++i) {
        Sprite* piece = addSprite(
            level, "p12_confetti.png", "fxConfetti[" + std::to_string(i) + "]",
            {static_cast<float>(60 + (i * 337) % 980), kConfettiTop + static_cast<float>((i * 53) % 90)}, kOverPopups);
        piece->setColor(kConfettiColours[i % kConfettiColours.size()]);
        piece->setRotation(static_cast<float>((i * 47) % 180));
        piece->setVisible(false);
        confetti_.push_back(piece);
    }
    sadFace_ = addSprite(cat.catBody, "c_cat_sad.png", "fxCatSadFace", {158, 220}, 0);
    sadFace_->setVisible(false);
    tear_ = addSprite(cat.catBody, "c_cat_tear.png", "fxCatTear", kTearStart, 0);
    tear_->setVisible(false);
}

void OutcomeEffects::dimTheLevel() {
    shade_->run(
        act::sequence(act::wait(kEntranceStarts), act::call([this] { shade_->setVisible(true); }), act::fadeIn(0.5)));
}

void OutcomeEffects::won() {
    dimTheLevel();
    burst_->run(act::sequence(act::wait(kPopupIn - 0.3), act::fadeIn(0.6)));
    burst_->run(act::forever(act::rotateBy(24, 360)));
    for (std::size_t k = 0; k < stars_.size(); ++k) {
        const float size = kStars[k].scale;
        stars_[k]->run(act::sequence(act::wait(kPopupIn + 0.1 + kStarGap * static_cast<double>(k)),
                                     act::scaleTo(0.16, size * 1.35f), act::scaleTo(0.12, size)));
    }
    for (std::size_t i = 0; i < confetti_.size(); ++i) {
        Sprite* piece = confetti_[i];
        const double fall = (2.4 + static_cast<double>((i * 7) % 10) / 8) * kConfettiFallStretch;
        const float drift = static_cast<float>(static_cast<int>(i * 29 % 81) - 40);
        piece->run(act::sequence(act::wait(kPopupIn + 0.05 * static_cast<double>(i % 12)),
                                 act::call([piece] { piece->setVisible(true); }),
                                 act::moveBy(fall, {drift, kConfettiBottom - piece->position().y}),
                                 act::call([piece] { piece->setVisible(false); })));
        piece->run(act::forever(act::rotateBy(0.8 + static_cast<double>(i % 4) / 5, i % 2 ? 360.0f : -360.0f)));
    }
}

void OutcomeEffects::lost() {
    dimTheLevel();
    sadFace_->setVisible(true);
    tear_->run(act::repeat(3, act::sequence(act::call([this] {
                                                tear_->setPosition(kTearStart);
                                                tear_->setOpacity(255);
                                                tear_->setVisible(true);
                                            }),
                                            act::moveBy(0.9, {-4, -44}), act::fadeOut(0.2), act::wait(0.5))));
}
