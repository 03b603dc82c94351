#include "child_bot.h"

#include <array>
#include <optional>
#include <random>
#include <string>

#include "engine/node.h"
#include "level_bot/bot_support.h"
#include "level_bot/cast_timing.h"
#include "platform/headless/headless_game.h"
#include "scenes/levels/fishing_level.h"
#include "shell/game_link.h"

using engine::Vec2;
using namespace cast_timing;

namespace child_bot {
namespace {

constexpr int kFishCount = FishingLevel::kFishCount;
// The child taps this long after the line is free.
constexpr int kReactionFrames = 48;  // 0.8 s
constexpr float kAimNoise = 25;
// Where the popups' replay button stands once a popup has settled, and how long
// that takes from the moment it shows; the replay's fade.
constexpr Vec2 kReplayButton{628, 280};
constexpr double kPopupSettles = 1.4;
constexpr double kReplayFade = 1.1;
// No level lasts this long, however kind.
constexpr int kMostFramesAnAttempt = 400 * kFramesPerSecond;

class Child {
public:
    Child(int level, unsigned seed) : game_(whiskerbayGame(), bot_support::unlaunchedGame(seed)), hand_(seed) {
        play_.level = level;
        play_.seed = seed;
        // The map stands before this level, as it does when a child gets here.
        game_.store().setInt("level", level - 1);
        game_.open("Play" + std::to_string(level + 1));
    }

    Play play(int maxAttempts) {
        for (int i = 0; i < maxAttempts; ++i) {
            play_.attempts.push_back(attempt());
            if (play_.attempts.back().won) break;
            game_.tap(kReplayButton.x, kReplayButton.y);
            game_.wait(kReplayFade);
        }
        return play_;
    }

private:
    Attempt attempt() {
        for (int i = 0; i < kFishCount; ++i) fish_[i] = game_.node("fish[" + std::to_string(i) + "]");
        segment_ = game_.node("lineSegments[1]");
        winPopup_ = game_.node("winPopup");
        failPopup_ = game_.node("failPopup");
        Attempt a;
        frame_ = 0;
        int freeAt = 0;
        while (!decided() && frame_ < kMostFramesAnAttempt) {
            if (frame_ < freeAt + kReactionFrames) {
                step(a);
                continue;
            }
            std::optional<Vec2> target = fishToTap();
            if (!target) {
                step(a);  // no fish in the water yet: keep looking
                continue;
            }
            const Vec2 rest = segment_->position();
            game_.tap(target->x + noise(), target->y + noise());
            const int tapped = frame_;
            step(a);
            if (segment_->position() == rest) {  // the tap missed the water: try again
                freeAt = frame_;
                continue;
            }
            a.taps += 1;
            const int catchesBefore = a.catches;
            while (!decided() && a.catches == catchesBefore && frame_ < tapped + kCatchWindowEnds) step(a);
            freeAt = a.catches > catchesBefore ? frame_ + kCatchFreesLine : tapped + kMissFreesLine;
        }
        game_.wait(kPopupSettles);
        a.won = winPopup_->visible();
        return a;
    }

    bool decided() const { return winPopup_->visible() || failPopup_->visible(); }

    float noise() { return std::uniform_real_distribution<float>(-kAimNoise, kAimNoise)(hand_); }

    // One of the fish in the water, where it is now; none when no fish is there.
    std::optional<Vec2> fishToTap() {
        std::array<Vec2, kFishCount> inWater;
        int count = 0;
        for (engine::Node* f : fish_) {
            const Vec2 p = f->position();
            if (p.x > kWaterLeft && p.x < kWaterRight && p.y > kWaterBottom && p.y < kWaterTop) inWater[count++] = p;
        }
        if (count == 0) return std::nullopt;
        return inWater[std::uniform_int_distribution<int>(0, count - 1)(hand_)];
    }

    // One frame; a catch is heard as the 2 coins it pays.
    void step(Attempt& a) {
        const int coins = game_.store().getInt("coin", 0);
        game_.frames(1);
        frame_ += 1;
        if (game_.store().getInt("coin", 0) > coins) a.catches += 1;
    }

    headless::HeadlessGame game_;
    std::mt19937 hand_;
    std::array<engine::Node*, kFishCount> fish_{};
    engine::Node* segment_ = nullptr;
    engine::Node* winPopup_ = nullptr;
    engine::Node* failPopup_ = nullptr;
    int frame_ = 0;
    Play play_;
};

}  // namespace

Play play(int level, unsigned seed, int maxAttempts) { return Child(level, seed).play(maxAttempts); }

}  // namespace child_bot
