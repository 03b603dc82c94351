// The timed actions. Tweens share one stepping rule: take what the frame offers
// up to the time still needed, report the leftover in `dt`, and land exactly on
// the end value. Composites (sequence, repeat) pass leftovers on, so timing does
// not depend on frame size.
//
// A tree is stored as records in one block, each composite followed by the
// records of its steps, and stepped by switching on the record's kind. The
// frame of a running loop almost always only moves its current tween on; the
// tree remembers that tween and steps it alone until a frame would finish it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {
namespace {

// Frame sums of 1/60 miss exact decimal durations by a few ulps; this keeps a
// 0.2 s step ending on the 12th frame instead of the 13th.
constexpr double kTimeEpsilon = 1e-9;

// Records are placed on 8-byte boundaries.
constexpr std::uint32_t kSlot = 8;
template <class T>
constexpr std::uint32_t slotsOf() {
    static_assert(alignof(T) <= kSlot);
    return (sizeof(T) + kSlot - 1) / kSlot * kSlot;
}

enum class Kind : std::uint8_t { MoveTo, MoveBy, RotateBy, RotateTo, ScaleTo, TintTo, FadeTo, Wait, Call, Sequence, Repeat };

// What every record starts with.
struct Record {
    Kind kind;
    std::uint32_t span = 0;  // bytes of this record and of the records of its steps
};

// ---- tweens: what each one reads when it begins and sets as it goes ---------

struct MoveTo {
    static constexpr Kind kind = Kind::MoveTo;
    Vec2 to, from;
    void begin(Node& n) { from = n.position(); }
    void apply(Node& n, float p) {
        n.setPosition(p >= 1 ? to : Vec2{from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p});
    }
};

// A relative tween: each frame adds the part of `by` that the frame's progress
// covers, so several running on one node add up.
template <Kind K, class T, T (Node::*Get)() const, void (Node::*Set)(T)>
struct TweenBy {
    static constexpr Kind kind = K;
    T by;
    float done = 0;
    void begin(Node&) { done = 0; }
    void apply(Node& n, float p) {
        float dp = p - done;
        done = p;
        (n.*Set)((n.*Get)() + by * dp);
    }
};

using MoveBy = TweenBy<Kind::MoveBy, Vec2, &Node::position, &Node::setPosition>;
using RotateBy = TweenBy<Kind::RotateBy, float, &Node::rotation, &Node::setRotation>;

struct RotateTo {
    static constexpr Kind kind = Kind::RotateTo;
    float to, from = 0, diff = 0;
    void begin(Node& n) {
        from = n.rotation();
        float d = std::fmod(to - from, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        diff = d;
    }
    void apply(Node& n, float p) { n.setRotation(p >= 1 ? to : from + diff * p); }
};

struct ScaleTo {
    static constexpr Kind kind = Kind::ScaleTo;
    float toX, toY, fromX = 1, fromY = 1;
    void begin(Node& n) {
        fromX = n.scaleX();
        fromY = n.scaleY();
    }
    void apply(Node& n, float p) {
        n.setScaleX(p >= 1 ? toX : fromX + (toX - fromX) * p);
        n.setScaleY(p >= 1 ? toY : fromY + (toY - fromY) * p);
    }
};

struct TintTo {
    static constexpr Kind kind = Kind::TintTo;
    Color3 to, from;
    void begin(Node& n) { from = n.color(); }
    void apply(Node& n, float p) {
        auto mix = [p](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * p));
        };
        n.setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
    }
};

struct FadeTo {
    static constexpr Kind kind = Kind::FadeTo;
    std::uint8_t to, from = 255;
    void begin(Node& n) { from = n.opacity(); }
    void apply(Node& n, float p) {
        n.setOpacity(static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * p)));
    }
};

struct Wait {
    static constexpr Kind kind = Kind::Wait;
    void begin(Node&) {}
    void apply(Node&, float) {}
};

// The stepping rule, shared by every tween.
template <class Motion>
struct Tween : Record {
    Tween(double seconds, Motion m)
        : Record{Motion::kind}, duration(seconds > 0 ? seconds : 0), rate(seconds > 0 ? 1 / seconds : 0), motion(m) {}
    void start(Node& n) {
        elapsed = 0;
        motion.begin(n);
    }
    bool step(Node& n, double& dt) {
        double need = duration - elapsed;
        if (dt + kTimeEpsilon >= need) {
            dt = std::max(0.0, dt - need);
            elapsed = duration;
            motion.apply(n, 1.0f);
            return true;
        }
        advance(n, dt);
        return false;
    }
    // Steps the tween when the frame does not finish it; false (and nothing
    // changed) when it does.
    bool stepUnfinished(Node& n, double& dt) {
        if (dt + kTimeEpsilon >= duration - elapsed) return false;
        advance(n, dt);
        return true;
    }
    void advance(Node& n, double& dt) {
        elapsed += dt;
        dt = 0;
        motion.apply(n, static_cast<float>(elapsed * rate));
    }

    double duration;
    double rate;  // 1 / duration: a frame's progress is a product, not a division
    double elapsed = 0;
    Motion motion;
};

// ---- calls and composites ------------------------------------------------------

struct CallRecord : Record {
    explicit CallRecord(std::function<void()> f) : Record{Kind::Call}, fn(std::move(f)) {}
    std::function<void()> fn;
};

// Its steps' records follow it, one after another.
struct SequenceRecord : Record {
    explicit SequenceRecord(std::uint32_t steps) : Record{Kind::Sequence}, count(steps) {}
    std::uint32_t count;
    std::uint32_t index = 0;
    std::uint32_t current = 0;  // offset of the step at `index`
    bool begun = false;         // ... which has begun
};

// Its one step's records follow it; a repeat of nothing holds none.
struct RepeatRecord : Record {
    explicit RepeatRecord(int t) : Record{Kind::Repeat}, times(t) {}
    int times;  // negative: forever
    int count = 0;
    bool innerStarted = false;   // the current iteration has begun
    bool innerAdvanced = false;  // ... and has been stepped at least once
};

// Calls `visit` with the record at `r` as what it is.
template <class Visit>
decltype(auto) visit(Record& r, Visit&& visit) {
    switch (r.kind) {
        case Kind::MoveTo: return visit(static_cast<Tween<MoveTo>&>(r));
        case Kind::MoveBy: return visit(static_cast<Tween<MoveBy>&>(r));
        case Kind::RotateBy: return visit(static_cast<Tween<RotateBy>&>(r));
        case Kind::RotateTo: return visit(static_cast<Tween<RotateTo>&>(r));
        case Kind::ScaleTo: return visit(static_cast<Tween<ScaleTo>&>(r));
        case Kind::TintTo: return visit(static_cast<Tween<TintTo>&>(r));
        case Kind::FadeTo: return visit(static_cast<Tween<FadeTo>&>(r));
        case Kind::Wait: return visit(static_cast<Tween<Wait>&>(r));
        case Kind::Call: return visit(static_cast<CallRecord&>(r));
        case Kind::Sequence: return visit(static_cast<SequenceRecord&>(r));
        case Kind::Repeat: break;
    }
    return visit(static_cast<RepeatRecord&>(r));
}

template <class R>
constexpr bool isTween = !std::is_same_v<R, CallRecord> && !std::is_same_v<R, SequenceRecord> &&
                         !std::is_same_v<R, RepeatRecord>;

// Bytes of the record itself, without the records of its steps.
std::uint32_t ownBytes(Record& r) {
    return visit(r, []<class R>(R&) { return slotsOf<R>(); });
}

// The records of one block, reached by their offsets in it.
class Records {
public:
    explicit Records(std::byte* base) : base_(base) {}

    Record& at(std::uint32_t offset) const { return *std::launder(reinterpret_cast<Record*>(base_ + offset)); }
    std::uint32_t firstStep(std::uint32_t offset) const { return offset + ownBytes(at(offset)); }

    void start(std::uint32_t offset, Node& n) const {
        visit(at(offset), [&]<class R>(R& r) {
            if constexpr (isTween<R>) {
                r.start(n);
            } else if constexpr (std::is_same_v<R, SequenceRecord>) {
                // The first step begins with the sequence, so an absolute first step
                // reads its start values when the sequence is run; later steps read
                // theirs when they begin.
                r.index = 0;
                r.current = firstStep(offset);
                r.begun = false;
                if (r.count > 0) beginStep(r, n);
            } else if constexpr (std::is_same_v<R, RepeatRecord>) {
                // The first iteration begins with the repeat; each later one begins
                // when the one before it ends.
                r.count = 0;
                r.innerStarted = false;
                if (r.times != 0) beginIteration(r, offset, n);
            }
        });
    }

    bool step(std::uint32_t offset, Node& n, double& dt) const {
        return visit(at(offset), [&]<class R>(R& r) {
            if constexpr (isTween<R>) {
                return r.step(n, dt);
            } else if constexpr (std::is_same_v<R, CallRecord>) {
                if (r.fn) r.fn();
                return true;
            } else if constexpr (std::is_same_v<R, SequenceRecord>) {
                return stepSequence(r, n, dt);
            } else {
                return stepRepeat(r, offset, n, dt);
            }
        });
    }

    // The tween the step under way has come down to, or kNoTween when a
    // composite on the way has yet to begin or to take its first step.
    std::uint32_t tweenUnderWay(std::uint32_t offset, std::uint32_t none) const {
        while (true) {
            Record& r = at(offset);
            if (r.kind == Kind::Sequence) {
                auto& s = static_cast<SequenceRecord&>(r);
                if (!s.begun) return none;
                offset = s.current;
            } else if (r.kind == Kind::Repeat) {
                auto& rep = static_cast<RepeatRecord&>(r);
                if (!rep.innerStarted || !rep.innerAdvanced) return none;
                offset = firstStep(offset);
            } else {
                return r.kind == Kind::Call ? none : offset;
            }
        }
    }

    // Steps the tween at `offset` if the frame does not finish it.
    bool stepUnfinished(std::uint32_t offset, Node& n, double& dt) const {
        return visit(at(offset), [&]<class R>(R& r) {
            if constexpr (isTween<R>) return r.stepUnfinished(n, dt);
            return false;
        });
    }

private:
    void beginStep(SequenceRecord& s, Node& n) const {
        s.begun = true;
        start(s.current, n);
    }
    bool stepSequence(SequenceRecord& s, Node& n, double& dt) const {
        std::uint32_t generation = n.stopGeneration();
        while (s.index < s.count) {
            if (!s.begun) beginStep(s, n);
            bool done = step(s.current, n, dt);
            if (n.stopGeneration() != generation) return true;  // a step stopped this node's actions
            if (!done) return false;
            ++s.index;
            s.current += at(s.current).span;
            s.begun = false;
        }
        return true;
    }

    void beginIteration(RepeatRecord& r, std::uint32_t offset, Node& n) const {
        start(firstStep(offset), n);
        r.innerStarted = true;
        r.innerAdvanced = false;
    }
    bool stepRepeat(RepeatRecord& r, std::uint32_t offset, Node& n, double& dt) const {
        std::uint32_t generation = n.stopGeneration();
        if (r.times == 0) return true;
        while (true) {
            double before = dt;
            if (!r.innerStarted) beginIteration(r, offset, n);
            bool fresh = !r.innerAdvanced;
            r.innerAdvanced = true;
            bool done = step(firstStep(offset), n, dt);
            if (n.stopGeneration() != generation) return true;
            if (!done) return false;
            r.innerStarted = false;
            ++r.count;
            if (r.times > 0 && r.count >= r.times) return true;
            // An iteration that took no time at all (only zero-length steps)
            // would spin forever: run at most one of those per frame.
            if (fresh && dt == before) return false;
        }
    }

    std::byte* base_;
};

// Moves the records of `bytes` bytes at `from` to `to`.
void moveRecords(std::byte* from, std::byte* to, std::uint32_t bytes) {
    Records source(from);
    for (std::uint32_t offset = 0; offset < bytes;) {
        Record& r = source.at(offset);
        std::uint32_t own = ownBytes(r);
        visit(r, [&]<class R>(R& record) { ::new (to + offset) R(std::move(record)); });
        offset += own;
    }
}

}  // namespace

// Makes the blocks: a leaf record alone, or a composite with the records of its
// steps moved in behind it.
class ActionBlock {
public:
    template <class R, class... Args>
    static ActionPtr make(std::vector<ActionPtr> steps, Args&&... args) {
        std::uint32_t bytes = slotsOf<R>();
        for (const ActionPtr& s : steps) bytes += s->bytes_;
        void* block = ::operator new(sizeof(Action) + bytes);
        ActionPtr action(::new (block) Action(bytes));
        R* head = ::new (action->records()) R(std::forward<Args>(args)...);
        head->span = bytes;
        std::uint32_t at = slotsOf<R>();
        for (const ActionPtr& s : steps) {
            moveRecords(s->records(), action->records() + at, s->bytes_);
            at += s->bytes_;
        }
        return action;
    }
};

Action::~Action() {
    Records records(this->records());
    for (std::uint32_t offset = 0; offset < bytes_;) {
        Record& r = records.at(offset);
        offset += ownBytes(r);
        visit(r, []<class R>(R& record) { record.~R(); });
    }
}

void Action::start(Node& target) {
    tween_ = kNoTween;
    Records(records()).start(0, target);
}

bool Action::step(Node& target, double& dt) {
    Records records(this->records());
    if (tween_ != kNoTween && records.stepUnfinished(tween_, target, dt)) return false;
    std::uint32_t generation = target.stopGeneration();
    bool done = records.step(0, target, dt);
    tween_ = !done && target.stopGeneration() == generation ? records.tweenUnderWay(0, kNoTween) : kNoTween;
    return done;
}

namespace act {
namespace {
template <class Motion>
ActionPtr tween(double seconds, Motion motion) {
    return ActionBlock::make<Tween<Motion>>({}, seconds, motion);
}
}  // namespace

ActionPtr moveTo(double s, Vec2 t) { return tween(s, MoveTo{t, {}}); }
ActionPtr moveBy(double s, Vec2 o) { return tween(s, MoveBy{o}); }
ActionPtr rotateTo(double s, float d) { return tween(s, RotateTo{d}); }
ActionPtr rotateBy(double s, float d) { return tween(s, RotateBy{d}); }
ActionPtr scaleTo(double s, float k) { return tween(s, ScaleTo{k, k}); }
ActionPtr scaleTo(double s, float kx, float ky) { return tween(s, ScaleTo{kx, ky}); }
ActionPtr tintTo(double s, Color3 c) { return tween(s, TintTo{c, {}}); }
ActionPtr fadeIn(double s) { return tween(s, FadeTo{255}); }
ActionPtr fadeOut(double s) { return tween(s, FadeTo{0}); }
ActionPtr wait(double s) { return tween(s, Wait{}); }
ActionPtr call(std::function<void()> fn) { return ActionBlock::make<CallRecord>({}, std::move(fn)); }
ActionPtr sequence(std::vector<ActionPtr> steps) {
    std::erase(steps, nullptr);
    auto count = static_cast<std::uint32_t>(steps.size());
    return ActionBlock::make<SequenceRecord>(std::move(steps), count);
}
ActionPtr repeat(int times, ActionPtr inner) {
    std::vector<ActionPtr> steps;
    if (inner) steps.push_back(std::move(inner));
    int t = steps.empty() ? 0 : std::max(0, times);
    return ActionBlock::make<RepeatRecord>(std::move(steps), t);
}
ActionPtr forever(ActionPtr inner) {
    std::vector<ActionPtr> steps;
    if (inner) steps.push_back(std::move(inner));
    int t = steps.empty() ? 0 : -1;
    return ActionBlock::make<RepeatRecord>(std::move(steps), t);
}
}  // namespace act

}  // namespace engine
