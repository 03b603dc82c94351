// The timed actions. Tweens share one stepping rule: take what the frame offers
// up to the time still needed, report the leftover in `dt`, and land exactly on
// the end value. Composites (sequence, repeat) pass leftovers on, so timing does
// not depend on frame size.
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {
namespace {

// Actions are placed in their tree's block on 8-byte boundaries.
constexpr std::size_t kSlot = 8;
constexpr std::size_t slots(std::size_t bytes) { return (bytes + kSlot - 1) / kSlot * kSlot; }

// An action that holds nothing but itself.
template <class Self>
class Leaf : public Action {
public:
    std::size_t footprint() const final {
        static_assert(alignof(Self) <= kSlot);
        return slots(sizeof(Self));
    }
    Action* moveInto(void* where) final { return ::new (where) Self(std::move(static_cast<Self&>(*this))); }
};

// Makes a composite at the start of a new block with `room` bytes behind it,
// into which its constructor moves what it holds.
template <class T, class... Args>
ActionPtr inBlock(std::size_t room, Args&&... args) {
    static_assert(alignof(T) <= kSlot);
    void* block = ::operator new(slots(sizeof(T)) + room);
    return ActionPtr(::new (block) T(static_cast<std::byte*>(block) + slots(sizeof(T)), std::forward<Args>(args)...));
}

// Frame sums of 1/60 miss exact decimal durations by a few ulps; this keeps a
// 0.2 s step ending on the 12th frame instead of the 13th.
constexpr double kTimeEpsilon = 1e-9;

// The stepping rule, shared by every tween; `Kind` supplies begin (read the
// start values) and apply (set the property at a progress from 0 to 1), called
// without a second virtual dispatch.
template <class Kind>
class Tween : public Leaf<Kind> {
public:
    explicit Tween(double seconds) : duration_(seconds > 0 ? seconds : 0), rate_(seconds > 0 ? 1 / seconds : 0) {}
    void start(Node& target) final {
        elapsed_ = 0;
        static_cast<Kind*>(this)->begin(target);
    }
    bool step(Node& target, double& dt) final {
        double need = duration_ - elapsed_;
        if (dt + kTimeEpsilon >= need) {
            dt = std::max(0.0, dt - need);
            elapsed_ = duration_;
            static_cast<Kind*>(this)->apply(target, 1.0f);
            return true;
        }
        elapsed_ += dt;
        dt = 0;
        static_cast<Kind*>(this)->apply(target, static_cast<float>(elapsed_ * rate_));
        return false;
    }

private:
    double duration_;
    double rate_;  // 1 / duration_: a frame's progress is a product, not a division
    double elapsed_ = 0;
};

class MoveTo final : public Tween<MoveTo> {
public:
    MoveTo(double s, Vec2 to) : Tween(s), to_(to) {}
    void begin(Node& n) { from_ = n.position(); }
    void apply(Node& n, float p) {
        n.setPosition(p >= 1 ? to_ : Vec2{from_.x + (to_.x - from_.x) * p, from_.y + (to_.y - from_.y) * p});
    }

private:
    Vec2 to_, from_;
};

// A relative tween: each frame adds the part of `by` that the frame's progress
// covers, so several running on one node add up.
template <class T, T (Node::*Get)() const, void (Node::*Set)(T)>
class TweenBy final : public Tween<TweenBy<T, Get, Set>> {
public:
    TweenBy(double s, T by) : Tween<TweenBy>(s), by_(by) {}
    void begin(Node&) { done_ = 0; }
    void apply(Node& n, float p) {
        float dp = p - done_;
        done_ = p;
        (n.*Set)((n.*Get)() + by_ * dp);
    }

private:
    T by_;
    float done_ = 0;
};

using MoveBy = TweenBy<Vec2, &Node::position, &Node::setPosition>;
using RotateBy = TweenBy<float, &Node::rotation, &Node::setRotation>;

class RotateTo final : public Tween<RotateTo> {
public:
    RotateTo(double s, float to) : Tween(s), to_(to) {}
    void begin(Node& n) {
        from_ = n.rotation();
        float diff = std::fmod(to_ - from_, 360.0f);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        diff_ = diff;
    }
    void apply(Node& n, float p) { n.setRotation(p >= 1 ? to_ : from_ + diff_ * p); }

private:
    float to_, from_ = 0, diff_ = 0;
};

class ScaleTo final : public Tween<ScaleTo> {
public:
    ScaleTo(double s, float sx, float sy) : Tween(s), toX_(sx), toY_(sy) {}
    void begin(Node& n) {
        fromX_ = n.scaleX();
        fromY_ = n.scaleY();
    }
    void apply(Node& n, float p) {
        n.setScaleX(p >= 1 ? toX_ : fromX_ + (toX_ - fromX_) * p);
        n.setScaleY(p >= 1 ? toY_ : fromY_ + (toY_ - fromY_) * p);
    }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class TintTo final : public Tween<TintTo> {
public:
    TintTo(double s, Color3 to) : Tween(s), to_(to) {}
    void begin(Node& n) { from_ = n.color(); }
    void apply(Node& n, float p) {
        auto mix = [p](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * p));
        };
        n.setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3 to_, from_;
};

class FadeTo final : public Tween<FadeTo> {
public:
    FadeTo(double s, std::uint8_t to) : Tween(s), to_(to) {}
    void begin(Node& n) { from_ = n.opacity(); }
    void apply(Node& n, float p) {
        n.setOpacity(static_cast<std::uint8_t>(std::lround(from_ + (static_cast<float>(to_) - from_) * p)));
    }

private:
    std::uint8_t to_, from_ = 255;
};

class Wait final : public Tween<Wait> {
public:
    using Tween<Wait>::Tween;
    void begin(Node&) {}
    void apply(Node&, float) {}
};

class Call final : public Leaf<Call> {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void start(Node&) override {}
    bool step(Node&, double&) override {
        if (fn_) fn_();
        return true;
    }

private:
    std::function<void()> fn_;
};

class Sequence final : public Action {
public:
    // Moves `steps` into `room`: first the list of the steps, then the steps.
    Sequence(std::byte* room, std::vector<ActionPtr>& steps) : count_(steps.size()) {
        takeSteps(room, [&steps](std::size_t i) { return steps[i].get(); });
    }
    Sequence(std::byte* room, Sequence& other) : count_(other.count_), index_(other.index_) {
        takeSteps(room, [&other](std::size_t i) { return other.steps_[i]; });
        if (other.current_) current_ = steps_[index_];
    }
    ~Sequence() override {
        for (std::size_t i = 0; i < count_; ++i) steps_[i]->~Action();
    }
    std::size_t footprint() const override { return footprint_; }
    Action* moveInto(void* where) override {
        return ::new (where) Sequence(static_cast<std::byte*>(where) + slots(sizeof(Sequence)), *this);
    }

    // The first step begins with the sequence, so an absolute first step reads
    // its start values when the sequence is run; later steps read theirs when
    // they begin.
    void start(Node& n) override {
        index_ = 0;
        current_ = nullptr;
        if (count_ > 0) beginStep(n);
    }
    bool step(Node& n, double& dt) override {
        std::uint32_t generation = n.stopGeneration();
        while (index_ < count_) {
            if (!current_) beginStep(n);
            bool done = current_->step(n, dt);
            if (n.stopGeneration() != generation) return true;  // a step stopped this node's actions
            if (!done) return false;
            ++index_;
            current_ = nullptr;
        }
        return true;
    }

private:
    template <class StepAt>
    void takeSteps(std::byte* room, StepAt from) {
        steps_ = reinterpret_cast<Action**>(room);
        std::byte* at = room + slots(count_ * sizeof(Action*));
        for (std::size_t i = 0; i < count_; ++i) {
            steps_[i] = from(i)->moveInto(at);
            at += steps_[i]->footprint();
        }
        footprint_ = slots(sizeof(Sequence)) + static_cast<std::size_t>(at - room);
    }
    void beginStep(Node& n) {
        // Kept in the sequence itself, so a running step is reached without a
        // trip through the list of steps.
        current_ = steps_[index_];
        current_->start(n);
    }

    Action** steps_ = nullptr;  // in the same block, behind the sequence
    std::size_t count_;
    std::size_t index_ = 0;
    Action* current_ = nullptr;  // the step under way, once begun
    std::size_t footprint_ = 0;
};

class Repeat final : public Action {
public:
    // Moves `inner` into `room`; a repeat of nothing is done at once.
    Repeat(std::byte* room, int times, ActionPtr& inner)
        : times_(inner ? times : 0), inner_(inner ? inner->moveInto(room) : nullptr) {}
    Repeat(std::byte* room, Repeat& other)
        : times_(other.times_),
          inner_(other.inner_ ? other.inner_->moveInto(room) : nullptr),
          count_(other.count_),
          innerStarted_(other.innerStarted_),
          innerAdvanced_(other.innerAdvanced_) {}
    ~Repeat() override {
        if (inner_) inner_->~Action();
    }
    std::size_t footprint() const override { return slots(sizeof(Repeat)) + (inner_ ? inner_->footprint() : 0); }
    Action* moveInto(void* where) override {
        return ::new (where) Repeat(static_cast<std::byte*>(where) + slots(sizeof(Repeat)), *this);
    }

    // The first iteration begins with the repeat (see Sequence::start); each
    // later one begins when the one before it ends.
    void start(Node& n) override {
        count_ = 0;
        innerStarted_ = false;
        if (times_ != 0) beginIteration(n);
    }
    bool step(Node& n, double& dt) override {
        std::uint32_t generation = n.stopGeneration();
        if (times_ == 0) return true;
        while (true) {
            double before = dt;
            if (!innerStarted_) beginIteration(n);
            bool fresh = !innerAdvanced_;
            innerAdvanced_ = true;
            bool done = inner_->step(n, dt);
            if (n.stopGeneration() != generation) return true;
            if (!done) return false;
            innerStarted_ = false;
            ++count_;
            if (times_ > 0 && count_ >= times_) return true;
            // An iteration that took no time at all (only zero-length steps)
            // would spin forever: run at most one of those per frame.
            if (fresh && dt == before) return false;
        }
    }

private:
    void beginIteration(Node& n) {
        inner_->start(n);
        innerStarted_ = true;
        innerAdvanced_ = false;
    }

    int times_;      // negative: forever
    Action* inner_;  // in the same block, behind the repeat
    int count_ = 0;
    bool innerStarted_ = false;   // the current iteration has begun
    bool innerAdvanced_ = false;  // ... and has been stepped at least once
};

}  // namespace

namespace act {
ActionPtr moveTo(double s, Vec2 t) { return std::make_unique<MoveTo>(s, t); }
ActionPtr moveBy(double s, Vec2 o) { return std::make_unique<MoveBy>(s, o); }
ActionPtr rotateTo(double s, float d) { return std::make_unique<RotateTo>(s, d); }
ActionPtr rotateBy(double s, float d) { return std::make_unique<RotateBy>(s, d); }
ActionPtr scaleTo(double s, float k) { return std::make_unique<ScaleTo>(s, k, k); }
ActionPtr scaleTo(double s, float kx, float ky) { return std::make_unique<ScaleTo>(s, kx, ky); }
ActionPtr tintTo(double s, Color3 c) { return std::make_unique<TintTo>(s, c); }
ActionPtr fadeIn(double s) { return std::make_unique<FadeTo>(s, 255); }
ActionPtr fadeOut(double s) { return std::make_unique<FadeTo>(s, 0); }
ActionPtr wait(double s) { return std::make_unique<Wait>(s); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr sequence(std::vector<ActionPtr> steps) {
    std::erase(steps, nullptr);
    std::size_t room = slots(steps.size() * sizeof(Action*));
    for (const ActionPtr& s : steps) room += s->footprint();
    return inBlock<Sequence>(room, steps);
}
ActionPtr repeat(int times, ActionPtr inner) {
    return inBlock<Repeat>(inner ? inner->footprint() : 0, std::max(0, times), inner);
}
ActionPtr forever(ActionPtr inner) { return inBlock<Repeat>(inner ? inner->footprint() : 0, -1, inner); }
}  // namespace act

}  // namespace engine
