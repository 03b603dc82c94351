#include "level_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "bot_support.h"
#include "cast_timing.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/headless/headless_game.h"
#include "scenes/levels/fishing_level.h"
#include "shell/game_link.h"

using engine::Rect;
using engine::Vec2;

namespace level_bot {
namespace {

constexpr int kFishCount = FishingLevel::kFishCount;
using namespace cast_timing;
// The hook is tested against the fish every 0.2 s, counted from the opening.
constexpr int kCatchTestFrames = 12;
// 180 / 3.14, the factor the level turns its cast angle with.
constexpr double kDegreesPerRadian = 57.324840764331206;

// Taps up to one catch test later than now are weighed against tapping at once.
constexpr int kTapDelays = kCatchTestFrames;

// The taps the bot weighs: the points of a square grid over the water.
struct AimGrid {
    float step;
    int columns() const { return static_cast<int>((kWaterRight - kWaterLeft) / step); }
    int rows() const { return static_cast<int>((kWaterTop - kWaterBottom) / step); }
    Vec2 point(int column, int row) const { return {kWaterLeft + step * column, kWaterBottom + step * row}; }
    int firstColumnFrom(float x) const { return std::max(1, static_cast<int>(std::ceil((x - kWaterLeft) / step))); }
    int lastColumnTo(float x) const { return std::min(columns() - 1, static_cast<int>((x - kWaterLeft) / step)); }
    int firstRowFrom(float y) const { return std::max(1, static_cast<int>(std::ceil((y - kWaterBottom) / step))); }
    int lastRowTo(float y) const { return std::min(rows() - 1, static_cast<int>((y - kWaterBottom) / step)); }
};

// A fish as last seen: where it is and how far it moved in the last frame. On
// screen a fish is always in the middle of a straight leg (its waits and turns
// lie off screen), so it goes on at that pace for the second or two a cast looks ahead.
struct FishTrack {
    Vec2 at;
    Vec2 perFrame;
    engine::Size size;

    // The level's hit box of the fish (its picture's box, 10 lower and 15
    // narrower), `frames` frames from now.
    Rect boxIn(int frames) const {
        Vec2 p = at + perFrame * static_cast<float>(frames);
        return {{p.x - size.width / 2, p.y - size.height / 2 - 10}, {size.width - 15, size.height}};
    }
    bool hittable() const { return size.width > 15 && size.height > 0; }
};

// Where segment 1 is during a cast, as a box: the level's own node geometry on
// a stand-in node with the segment's size and anchor.
class HookPath {
public:
    explicit HookPath(const engine::Node& segment) : rodTip_(segment.position()) {
        probe_.setContentSize(segment.contentSize());
        probe_.setAnchor(segment.anchor());
        probe_.setScaleX(segment.scaleX());
        probe_.setScaleY(segment.scaleY());
        reach_ = std::hypot(segment.contentSize().width, segment.contentSize().height) + 1;
    }
    Vec2 rodTip() const { return rodTip_; }
    // How far from its anchor any part of the segment can be.
    float reach() const { return reach_; }

    // The fraction of the way to the target that segment 1 has flown in frame `k`.
    static float flown(int k) {
        if (k <= kFlightAfter) return 0;
        if (k >= kFlightAfter + kFlightFrames) return 1;
        return static_cast<float>(static_cast<double>(k - kFlightAfter) / kFlightFrames);
    }

    // The box of segment 1 in frame `k` of a cast at `target`, the line turning from `fromRotation`.
    Rect boxAt(Vec2 target, int k, float fromRotation) {
        float s = flown(k);
        probe_.setPosition(s >= 1 ? target : rodTip_ + (target - rodTip_) * s);
        probe_.setRotation(rotationAt(target, k, fromRotation));
        return probe_.boundingBox();
    }

private:
    // The level turns the line the short way to its cast angle in 12 frames.
    float rotationAt(Vec2 target, int k, float from) const {
        const float dx = target.x - rodTip_.x, dy = target.y - rodTip_.y;
        const auto to = static_cast<float>(std::atan2(dx, dy) * kDegreesPerRadian + 180);
        if (k <= kTurnAfter) return from;
        if (k >= kTurnAfter + kTurnFrames) return to;
        float diff = std::fmod(to - from, 360.0f);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        return from + diff * static_cast<float>(static_cast<double>(k - kTurnAfter) / kTurnFrames);
    }

    engine::Node probe_;
    Vec2 rodTip_;
    float reach_ = 0;
};

struct Plan {
    int delay;       // frames to wait before tapping
    int catchFrame;  // frames from now to the predicted catch test
    Vec2 target;
};

class Player {
public:
    Player(int level, unsigned seed, bool keepGoal, float aimStep)
        : params_(kLevelTable[level - 1]), game_(whiskerbayGame(), bot_support::unlaunchedGame(seed)), grid_{aimStep} {
        if (!keepGoal) params_.catchStep = 0;
        game_.runtime().stage().runFirst(engine::makeScene<FishingLevel>(params_));
        opened_ = game_.runtime().frameNumber();
        for (int i = 0; i < kFishCount; ++i) fish_[i] = game_.node("fish[" + std::to_string(i) + "]");
        segment_ = game_.node("lineSegments[1]");
        winPopup_ = game_.node("winPopup");
        failPopup_ = game_.node("failPopup");
        run_.level = level;
        run_.seed = seed;
        run_.aimStep = aimStep;
        run_.playSeconds = params_.clockRule == ClockRule::Seconds ? params_.secondsLeft : 100 / params_.timeStep;
    }

    Run play() {
        HookPath hook(*segment_);
        step();  // a first frame, so every fish has a pace
        run_.fishHavePictures = std::any_of(tracks_.begin(), tracks_.end(), [](auto& f) { return f.hittable(); });
        if (!run_.fishHavePictures) return run_;
        while (!ended()) {
            std::optional<Plan> plan = aim(hook);
            if (!plan) {
                for (int i = 0; i < kTapDelays && !ended(); ++i) step();
                continue;
            }
            if (now() + plan->catchFrame > lastCatchTest()) break;  // no catch can count any more
            for (int i = 0; i < plan->delay; ++i) step();
            cast(hook, *plan);
        }
        while (!ended()) step();  // until the level is decided and its popup shows
        run_.won = winPopup_->visible();
        return run_;
    }

private:
    int now() { return static_cast<int>(game_.runtime().frameNumber() - opened_); }

    bool ended() {
        return winPopup_->visible() || failPopup_->visible() || now() > (run_.playSeconds + 5) * kFramesPerSecond;
    }

    // The level's last catch test that can still count: the one in the frame of its deciding clock tick.
    int lastCatchTest() const { return static_cast<int>(std::lround(run_.playSeconds * kFramesPerSecond)); }

    // One frame; notes a catch (2 coins) and where the fish went.
    void step() {
        const int coins = game_.store().getInt("coin", 0);
        game_.frames(1);
        if (game_.store().getInt("coin", 0) > coins) {
            lastCatch_ = now();
            run_.catches += 1;
            run_.catchTimes.push_back(static_cast<double>(lastCatch_) / kFramesPerSecond);
        }
        for (int i = 0; i < kFishCount; ++i) {
            Vec2 at = fish_[i]->position();
            tracks_[i].perFrame = at - tracks_[i].at;
            tracks_[i].at = at;
            tracks_[i].size = fish_[i]->contentSize();
        }
    }

    // Taps as planned and follows the cast until its catch or its end.
    void cast(HookPath& hook, const Plan& plan) {
        const int tapped = now();
        const int expected = tapped + plan.catchFrame - plan.delay;
        game_.tap(plan.target.x, plan.target.y);
        step();
        if (segment_->position() == hook.rodTip()) return;  // the line was not free yet: aim again
        run_.casts += 1;
        lastCatch_ = -1;
        while (!ended() && lastCatch_ < 0 && now() < tapped + kCatchWindowEnds) step();
        if (lastCatch_ >= 0) {
            run_.tapToCatch.push_back(static_cast<double>(lastCatch_ - tapped) / kFramesPerSecond);
            if (lastCatch_ != expected) run_.mispredicted += 1;
            waitUntil(lastCatch_ + kCatchFreesLine);
        } else {
            run_.mispredicted += 1;
            waitUntil(tapped + kMissFreesLine);
        }
    }

    void waitUntil(int frame) {
        while (!ended() && now() < frame) step();
    }

    // The earliest catch test any tap in the next kTapDelays frames could win,
    // and the tap that wins it; none when no tap could catch anything.
    std::optional<Plan> aim(HookPath& hook) {
        const float fromRotation = segment_->rotation();
        const int firstTest = kFlightAfter + 1, lastTest = kCatchWindowEnds - 1 + kTapDelays - 1;
        for (int ahead = firstTest; ahead <= lastTest; ++ahead) {
            if ((now() + ahead) % kCatchTestFrames != 0) continue;
            for (int delay = 0; delay < kTapDelays; ++delay) {
                const int k = ahead - delay;
                if (k < firstTest || k >= kCatchWindowEnds) continue;
                if (auto target = bestTarget(hook, ahead, k, fromRotation)) return Plan{delay, ahead, *target};
            }
        }
        return std::nullopt;
    }

    // Among the taps whose hook touches a fish in frame `k` of the cast (the
    // catch test `ahead` frames from now), the one nearest the middle of them.
    std::optional<Vec2> bestTarget(HookPath& hook, int ahead, int k, float fromRotation) {
        const float s = HookPath::flown(k);
        const Vec2 tip = hook.rodTip();
        std::array<Rect, kFishCount> boxes;
        int count = 0;
        hits_.clear();
        for (const FishTrack& f : tracks_)
            if (f.hittable()) boxes[count++] = f.boxIn(ahead);
        for (int i = 0; i < count; ++i) {
            // The taps that bring the segment's anchor within reach of this fish.
            const Rect& b = boxes[i];
            const float r = hook.reach();
            Vec2 low = tip + (Vec2{b.minX() - r, b.minY() - r} - tip) * (1 / s);
            Vec2 high = tip + (Vec2{b.maxX() + r, b.maxY() + r} - tip) * (1 / s);
            const int c1 = grid_.lastColumnTo(std::max(low.x, high.x));
            const int r1 = grid_.lastRowTo(std::max(low.y, high.y));
            for (int col = grid_.firstColumnFrom(std::min(low.x, high.x)); col <= c1; ++col)
                for (int row = grid_.firstRowFrom(std::min(low.y, high.y)); row <= r1; ++row) {
                    const Vec2 p = grid_.point(col, row);
                    if (hook.boxAt(p, k, fromRotation).intersects(b)) hits_.push_back(p);
                }
        }
        if (hits_.empty()) return std::nullopt;
        Vec2 middle{0, 0};
        for (Vec2 p : hits_) middle = middle + p * (1.0f / static_cast<float>(hits_.size()));
        return *std::min_element(hits_.begin(), hits_.end(),
                                 [middle](Vec2 a, Vec2 b) { return (a - middle).length() < (b - middle).length(); });
    }

    LevelParams params_;
    headless::HeadlessGame game_;
    AimGrid grid_;
    std::uint64_t opened_ = 0;
    std::array<engine::Node*, kFishCount> fish_{};
    std::array<FishTrack, kFishCount> tracks_{};
    engine::Node* segment_ = nullptr;
    engine::Node* winPopup_ = nullptr;
    engine::Node* failPopup_ = nullptr;
    std::vector<Vec2> hits_;
    int lastCatch_ = -1;
    Run run_;
};

}  // namespace

Run play(int level, unsigned seed, bool keepGoal, float aimStep) {
    return Player(level, seed, keepGoal, aimStep).play();
}

}  // namespace level_bot
