// The timed actions. Tweens share one stepping rule: take what the frame offers
// up to the time still needed, report the leftover in `dt`, and land exactly on
// the end value. Composites (sequence, repeat) pass leftovers on, so timing does
// not depend on frame size.
//
// A tree's steps are records in one block, each composite followed by the
// records of its steps, shared by equal trees; a running tree's state is apart.
// Only one step of a sequence runs at a time, so all its steps keep their state
// in the same place. The frame of a running loop almost always only moves its
// current tween on; the tree remembers that tween and steps it alone until a
// frame would finish it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/action.h"
#include "engine/block_pool.h"
#include "engine/node.h"

namespace engine {
namespace {

// Frame sums of 1/60 miss exact decimal durations by a few ulps; this keeps a
// 0.2 s step ending on the 12th frame instead of the 13th.
constexpr double kTimeEpsilon = 1e-9;

constexpr std::uint32_t kSlot = Action::kSlot;
static_assert(sizeof(Action) == 16 && alignof(Action) == kSlot);
template <class T>
constexpr std::uint32_t slotsOf() {
    static_assert(alignof(T) <= kSlot);
    return (sizeof(T) + kSlot - 1) / kSlot * kSlot;
}

enum class Kind : std::uint8_t {
    MoveTo,
    MoveBy,
    RotateBy,
    RotateTo,
    ScaleTo,
    TintTo,
    FadeTo,
    Wait,
    Call,
    Sequence,
    Repeat
};

// What every record starts with.
struct Record {
    Kind kind;
    std::uint32_t span = 0;   // bytes of this record and of the records of its steps
    std::uint32_t state = 0;  // where its state lies in the running tree's state
};

struct NoState {};

// ---- tweens: what each one reads when it begins and sets as it goes ---------

struct MoveTo {
    static constexpr Kind kind = Kind::MoveTo;
    struct State {
        Vec2 from;
    };
    Vec2 to;
    void begin(Node& n, State& s) const { s.from = n.position(); }
    void apply(Node& n, State& s, float p) const {
        n.setPosition(p >= 1 ? to : Vec2{s.from.x + (to.x - s.from.x) * p, s.from.y + (to.y - s.from.y) * p});
    }
};

// A relative tween: each frame adds the part of `by` that the frame's progress
// covers, so several running on one node add up.
template <Kind K, class T, T (Node::*Get)() const, void (Node::*Set)(T)>
struct TweenBy {
    static constexpr Kind kind = K;
    struct State {
        float done = 0;
    };
    T by;
    void begin(Node&, State& s) const { s.done = 0; }
    void apply(Node& n, State& s, float p) const {
        float dp = p - s.done;
        s.done = p;
        (n.*Set)((n.*Get)() + by * dp);
    }
};

using MoveBy = TweenBy<Kind::MoveBy, Vec2, &Node::position, &Node::setPosition>;
using RotateBy = TweenBy<Kind::RotateBy, float, &Node::rotation, &Node::setRotation>;

struct RotateTo {
    static constexpr Kind kind = Kind::RotateTo;
    struct State {
        float from = 0, diff = 0;
    };
    float to;
    void begin(Node& n, State& s) const {
        s.from = n.rotation();
        float d = std::fmod(to - s.from, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        s.diff = d;
    }
    void apply(Node& n, State& s, float p) const { n.setRotation(p >= 1 ? to : s.from + s.diff * p); }
};

struct ScaleTo {
    static constexpr Kind kind = Kind::ScaleTo;
    struct State {
        float fromX = 1, fromY = 1;
    };
    float toX, toY;
    void begin(Node& n, State& s) const {
        s.fromX = n.scaleX();
        s.fromY = n.scaleY();
    }
    void apply(Node& n, State& s, float p) const {
        n.setScaleX(p >= 1 ? toX : s.fromX + (toX - s.fromX) * p);
        n.setScaleY(p >= 1 ? toY : s.fromY + (toY - s.fromY) * p);
    }
};

struct TintTo {
    static constexpr Kind kind = Kind::TintTo;
    struct State {
        Color3 from;
    };
    Color3 to;
    void begin(Node& n, State& s) const { s.from = n.color(); }
    void apply(Node& n, State& s, float p) const {
        auto mix = [p](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * p));
        };
        n.setColor({mix(s.from.r, to.r), mix(s.from.g, to.g), mix(s.from.b, to.b)});
    }
};

struct FadeTo {
    static constexpr Kind kind = Kind::FadeTo;
    struct State {
        std::uint8_t from = 255;
    };
    std::uint8_t to;
    void begin(Node& n, State& s) const { s.from = n.opacity(); }
    void apply(Node& n, State& s, float p) const {
        n.setOpacity(static_cast<std::uint8_t>(std::lround(s.from + (static_cast<float>(to) - s.from) * p)));
    }
};

struct Wait {
    static constexpr Kind kind = Kind::Wait;
    using State = NoState;
    void begin(Node&, State&) const {}
    void apply(Node&, State&, float) const {}
};

// The stepping rule, shared by every tween.
template <class Motion>
struct Tween : Record {
    struct State {
        double elapsed = 0;
        [[no_unique_address]] typename Motion::State motion;
    };

    Tween(double seconds, Motion m)
        : Record{Motion::kind}, duration(seconds > 0 ? seconds : 0), rate(seconds > 0 ? 1 / seconds : 0), motion(m) {}
    void start(Node& n, State& s) const {
        s.elapsed = 0;
        motion.begin(n, s.motion);
    }
    bool step(Node& n, State& s, double& dt) const {
        double need = duration - s.elapsed;
        if (dt + kTimeEpsilon >= need) {
            dt = std::max(0.0, dt - need);
            s.elapsed = duration;
            motion.apply(n, s.motion, 1.0f);
            return true;
        }
        advance(n, s, dt);
        return false;
    }
    // Steps the tween by `dt` when the frame does not finish it; false (and
    // nothing changed) when it does. `reach` is dt + kTimeEpsilon, the same
    // for every action of a frame.
    bool stepUnfinished(Node& n, State& s, double dt, double reach) const {
        if (reach >= duration - s.elapsed) return false;
        advance(n, s, dt);
        return true;
    }
    void advance(Node& n, State& s, double& dt) const {
        s.elapsed += dt;
        dt = 0;
        motion.apply(n, s.motion, static_cast<float>(s.elapsed * rate));
    }

    double duration;
    double rate;  // 1 / duration: a frame's progress is a product, not a division
    Motion motion;
};

// ---- calls and composites ------------------------------------------------------

struct CallRecord : Record {
    using State = NoState;
    explicit CallRecord(std::function<void()> f) : Record{Kind::Call}, fn(std::move(f)) {}
    std::function<void()> fn;
};

// Its steps' records follow it, one after another.
struct SequenceRecord : Record {
    struct State {
        std::uint32_t index = 0;
        std::uint32_t current : 31 = 0;  // offset of the step at `index`
        bool begun : 1 = false;          // ... which has begun
    };
    explicit SequenceRecord(std::uint32_t steps) : Record{Kind::Sequence}, count(steps) {}
    std::uint32_t count;
};

// Its one step's records follow it; a repeat of nothing holds none.
struct RepeatRecord : Record {
    struct State {
        int count = 0;
        bool innerStarted = false;   // the current iteration has begun
        bool innerAdvanced = false;  // ... and has been stepped at least once
    };
    explicit RepeatRecord(int t) : Record{Kind::Repeat}, times(t) {}
    int times;  // negative: forever
};

// Calls `visit` with the record `r`, known to be a tween, as what it is.
template <class Visit>
[[gnu::always_inline]] inline decltype(auto) visitTween(const Record& r, Visit&& visit) {
    switch (r.kind) {
    case Kind::MoveTo: return visit(static_cast<const Tween<MoveTo>&>(r));
    case Kind::MoveBy: return visit(static_cast<const Tween<MoveBy>&>(r));
    case Kind::RotateBy: return visit(static_cast<const Tween<RotateBy>&>(r));
    case Kind::RotateTo: return visit(static_cast<const Tween<RotateTo>&>(r));
    case Kind::ScaleTo: return visit(static_cast<const Tween<ScaleTo>&>(r));
    case Kind::TintTo: return visit(static_cast<const Tween<TintTo>&>(r));
    case Kind::FadeTo: return visit(static_cast<const Tween<FadeTo>&>(r));
    case Kind::Wait: return visit(static_cast<const Tween<Wait>&>(r));
    default: __builtin_unreachable();
    }
}

// Calls `visit` with the record `r` as what it is.
template <class Visit>
[[gnu::always_inline]] inline decltype(auto) visit(const Record& r, Visit&& visit) {
    switch (r.kind) {
    case Kind::Call: return visit(static_cast<const CallRecord&>(r));
    case Kind::Sequence: return visit(static_cast<const SequenceRecord&>(r));
    case Kind::Repeat: return visit(static_cast<const RepeatRecord&>(r));
    default: return visitTween(r, visit);
    }
}

template <class R>
constexpr bool isTween =
    !std::is_same_v<R, CallRecord> && !std::is_same_v<R, SequenceRecord> && !std::is_same_v<R, RepeatRecord>;

// Bytes of the record itself, without the records of its steps.
std::uint32_t ownBytes(const Record& r) {
    return visit(r, []<class R>(const R&) { return slotsOf<R>(); });
}

// Bytes of the record's own state, without the state of its steps.
template <class R>
constexpr std::uint32_t ownStateBytes() {
    return std::is_empty_v<typename R::State> ? 0 : slotsOf<typename R::State>();
}

// A running tree: its records and its state, reached by offsets.
class Running {
public:
    Running(const std::byte* records, std::byte* state) : records_(records), state_(state) {}

    const Record& at(std::uint32_t offset) const {
        return *std::launder(reinterpret_cast<const Record*>(records_ + offset));
    }
    template <class R>
    typename R::State& stateOf(const R& r) const {
        return *std::launder(reinterpret_cast<typename R::State*>(state_ + r.state));
    }
    std::uint32_t firstStep(std::uint32_t offset) const { return offset + ownBytes(at(offset)); }

    void start(std::uint32_t offset, Node& n) const {
        visit(at(offset), [&]<class R>(const R& r) {
            if constexpr (isTween<R>) {
                r.start(n, stateOf(r));
            } else if constexpr (std::is_same_v<R, SequenceRecord>) {
                // The first step begins with the sequence, so an absolute first step
                // reads its start values when the sequence is run; later steps read
                // theirs when they begin.
                auto& s = stateOf(r);
                s.index = 0;
                s.current = firstStep(offset);
                s.begun = false;
                if (r.count > 0) beginStep(s, n);
            } else if constexpr (std::is_same_v<R, RepeatRecord>) {
                // The first iteration begins with the repeat; each later one begins
                // when the one before it ends.
                auto& s = stateOf(r);
                s.count = 0;
                s.innerStarted = false;
                if (r.times != 0) beginIteration(s, offset, n);
            }
        });
    }

    bool step(std::uint32_t offset, Node& n, double& dt) const {
        return visit(at(offset), [&]<class R>(const R& r) {
            if constexpr (isTween<R>) {
                return r.step(n, stateOf(r), dt);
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

    // The tween the step under way has come down to, or `none` when a
    // composite on the way has yet to begin or to take its first step.
    std::uint32_t tweenUnderWay(std::uint32_t offset, std::uint32_t none) const {
        while (true) {
            const Record& r = at(offset);
            if (r.kind == Kind::Sequence) {
                auto& s = stateOf(static_cast<const SequenceRecord&>(r));
                if (!s.begun) return none;
                offset = s.current;
            } else if (r.kind == Kind::Repeat) {
                auto& s = stateOf(static_cast<const RepeatRecord&>(r));
                if (!s.innerStarted || !s.innerAdvanced) return none;
                offset = firstStep(offset);
            } else {
                return r.kind == Kind::Call ? none : offset;
            }
        }
    }

    // Steps the tween at `offset` (as tweenUnderWay() gave it) if the frame
    // does not finish it.
    [[gnu::always_inline]] bool stepUnfinished(std::uint32_t offset, Node& n, double dt, double reach) const {
        return visitTween(at(offset), [&]<class R>(const R& r) { return r.stepUnfinished(n, stateOf(r), dt, reach); });
    }

private:
    void beginStep(SequenceRecord::State& s, Node& n) const {
        s.begun = true;
        start(s.current, n);
    }
    bool stepSequence(const SequenceRecord& r, Node& n, double& dt) const {
        auto& s = stateOf(r);
        std::uint32_t generation = n.stopGeneration();
        while (s.index < r.count) {
            if (!s.begun) beginStep(s, n);
            bool done = step(s.current, n, dt);
            if (n.stopGeneration() != generation) return true;  // a step stopped this node's actions
            if (!done) return false;
            ++s.index;
            s.current = s.current + at(s.current).span;
            s.begun = false;
        }
        return true;
    }

    void beginIteration(RepeatRecord::State& s, std::uint32_t offset, Node& n) const {
        start(firstStep(offset), n);
        s.innerStarted = true;
        s.innerAdvanced = false;
    }
    bool stepRepeat(const RepeatRecord& r, std::uint32_t offset, Node& n, double& dt) const {
        auto& s = stateOf(r);
        std::uint32_t generation = n.stopGeneration();
        if (r.times == 0) return true;
        while (true) {
            double before = dt;
            if (!s.innerStarted) beginIteration(s, offset, n);
            bool fresh = !s.innerAdvanced;
            s.innerAdvanced = true;
            bool done = step(firstStep(offset), n, dt);
            if (n.stopGeneration() != generation) return true;
            if (!done) return false;
            s.innerStarted = false;
            ++s.count;
            if (r.times > 0 && s.count >= r.times) return true;
            // An iteration that took no time at all (only zero-length steps)
            // would spin forever: run at most one of those per frame.
            if (fresh && dt == before) return false;
        }
    }

    const std::byte* records_;
    std::byte* state_;
};

}  // namespace

// The records of a tree, with how many actions use them. Trees without calls
// are kept in a table by content, so every equal tree uses one copy.
struct ActionSteps {
    std::uint32_t users = 1;
    std::uint32_t bytes = 0;       // of the records behind this header
    std::uint32_t stateBytes = 0;  // of a running tree's state
    bool holdsCall = false;
    bool inTable = false;
    std::uint64_t hash = 0;

    std::byte* records() { return reinterpret_cast<std::byte*>(this + 1); }
    const Record& at(std::uint32_t offset) {
        return *std::launder(reinterpret_cast<const Record*>(records() + offset));
    }
};

namespace {

// Its entries come from the block pool, so steps entered again reuse a freed entry.
using SharedStepsTable = std::unordered_multimap<std::uint64_t, ActionSteps*, std::hash<std::uint64_t>, std::equal_to<>,
                                                 BlockAllocator<std::pair<const std::uint64_t, ActionSteps*>>>;

SharedStepsTable& sharedSteps() {
    // Never destroyed: actions may outlive every other static at exit.
    static auto* table = new SharedStepsTable();
    return *table;
}

void destroyRecords(ActionSteps* steps) {
    for (std::uint32_t offset = 0; offset < steps->bytes;) {
        const Record& r = steps->at(offset);
        offset += ownBytes(r);
        visit(r, []<class R>(const R& record) { record.~R(); });
    }
    steps->~ActionSteps();
    giveBackBlock(steps);
}

// The table's copy of records equal to `steps`, which is then let go, or
// `steps` itself, entered in the table.
ActionSteps* share(ActionSteps* steps) {
    // 64-bit FNV-1a, in 64 bits on every target (the browser's size_t is 32).
    std::uint64_t hash = 14695981039346656037ull;
    const std::byte* bytes = steps->records();
    for (std::uint32_t i = 0; i < steps->bytes; ++i)
        hash = (hash ^ static_cast<std::uint64_t>(bytes[i])) * 1099511628211ull;
    auto [first, last] = sharedSteps().equal_range(hash);
    for (auto it = first; it != last; ++it) {
        ActionSteps* other = it->second;
        if (other->bytes == steps->bytes && std::memcmp(other->records(), bytes, steps->bytes) == 0) {
            ++other->users;
            destroyRecords(steps);
            return other;
        }
    }
    steps->hash = hash;
    steps->inTable = true;
    sharedSteps().emplace(hash, steps);
    return steps;
}

void release(ActionSteps* steps) {
    if (--steps->users > 0) return;
    if (steps->inTable) {
        auto [first, last] = sharedSteps().equal_range(steps->hash);
        for (auto it = first; it != last; ++it)
            if (it->second == steps) {
                sharedSteps().erase(it);
                break;
            }
    }
    destroyRecords(steps);
}

}  // namespace

// Makes actions: a leaf record alone, or a composite with the records of its
// steps copied in behind it and their states laid out behind its own.
class ActionBlock {
public:
    template <class R, class... Args>
    static ActionPtr make(std::span<const ActionPtr> parts, Args&&... args) {
        std::uint32_t bytes = slotsOf<R>(), partsState = 0;
        for (const ActionPtr& p : parts) {
            bytes += p->steps_->bytes;
            partsState = std::max(partsState, p->steps_->stateBytes);
        }
        // Zeroed, so that equal trees compare equal byte for byte, padding included.
        void* memory = takeBlock(sizeof(ActionSteps) + bytes);
        std::memset(memory, 0, sizeof(ActionSteps) + bytes);
        auto* steps = ::new (memory) ActionSteps();
        steps->bytes = bytes;
        steps->stateBytes = ownStateBytes<R>() + partsState;
        steps->holdsCall = std::is_same_v<R, CallRecord>;
        R* head = ::new (steps->records()) R(std::forward<Args>(args)...);
        head->span = bytes;
        std::uint32_t at = slotsOf<R>();
        for (const ActionPtr& p : parts) {
            takeRecords(*p->steps_, steps->records() + at, ownStateBytes<R>());
            at += p->steps_->bytes;
            steps->holdsCall = steps->holdsCall || p->steps_->holdsCall;
        }
        if (!steps->holdsCall) steps = share(steps);
        return start(steps);
    }

private:
    // Moves (a call's function) or copies the records of `from` to `to`, their
    // states `stateShift` bytes further on.
    static void takeRecords(ActionSteps& from, std::byte* to, std::uint32_t stateShift) {
        for (std::uint32_t offset = 0; offset < from.bytes;) {
            const Record& r = from.at(offset);
            visit(r, [&]<class R>(const R& record) {
                R* copy = std::is_same_v<R, CallRecord>
                              ? ::new (to + offset) R(std::move(const_cast<R&>(record)))  // the part is let go after
                              : ::new (to + offset) R(record);
                copy->state += stateShift;
            });
            offset += ownBytes(r);
        }
    }
    static ActionPtr start(ActionSteps* steps) {
        // An action's head counts its state in 16 bits of slots (512 KB).
        if (steps->stateBytes / Action::kSlot > 0xFFFF) throw std::length_error("action tree too deep");
        void* memory = takeBlock(sizeof(Action) + steps->stateBytes);
        std::memset(memory, 0, sizeof(Action) + steps->stateBytes);
        return ActionPtr(::new (memory) Action(steps, steps->stateBytes));
    }
};

Action::~Action() {
    if (steps_) release(steps_);
}

void Action::operator delete(void* block) { giveBackBlock(block); }

// ---- the list of a node's actions -------------------------------------------------
// An action is its steps' address and plain bytes, so entries move with memcpy.

ActionList::~ActionList() {
    clear();
    giveBackBlock(block_);
}

ActionList::ActionList(ActionList&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      bytes_(std::exchange(other.bytes_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ActionList& ActionList::operator=(ActionList&& other) noexcept {
    if (this != &other) {
        clear();
        giveBackBlock(block_);
        block_ = std::exchange(other.block_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void ActionList::add(ActionPtr action, std::uint64_t startedFrame) {
    std::uint32_t need = sizeof(Action) + action->stateBytes();
    if (bytes_ + need > capacity_) {
        std::uint32_t capacity = std::max(bytes_ + need, capacity_ + capacity_ / 2);
        auto* block = static_cast<std::byte*>(takeBlock(capacity));
        if (bytes_ > 0) std::memcpy(block, block_, bytes_);
        giveBackBlock(block_);
        block_ = block;
        capacity_ = capacity;
    }
    // An action is a header of plain fields (its destructor only releases
    // steps_) followed by plain state, so its bytes can be moved as they are.
    static_assert(std::is_standard_layout_v<Action>);
    auto* entry = reinterpret_cast<Action*>(block_ + bytes_);
    std::memcpy(static_cast<void*>(entry), static_cast<const void*>(action.get()), need);
    entry->startedFrame_ = static_cast<std::uint32_t>(startedFrame);
    action->steps_ = nullptr;  // now the entry's
    bytes_ += need;
}

void ActionList::clear() {
    for (Action* a = begin(); a != end();) {
        Action* after = next(a);
        a->~Action();
        a = after;
    }
    bytes_ = 0;
}

std::size_t ActionList::size() const {
    std::size_t count = 0;
    for (Action* a = begin(); a != end(); a = next(a)) ++count;
    return count;
}

void ActionList::eraseFinished() {
    std::byte* to = block_;
    for (Action* a = begin(); a != end();) {
        Action* after = next(a);
        auto bytes = static_cast<std::size_t>(reinterpret_cast<std::byte*>(after) - reinterpret_cast<std::byte*>(a));
        if (a->tween_ == Action::kFinished) {
            a->~Action();
        } else {
            if (to != reinterpret_cast<std::byte*>(a)) std::memmove(to, static_cast<void*>(a), bytes);
            to += bytes;
        }
        a = after;
    }
    bytes_ = static_cast<std::uint32_t>(to - block_);
}

void Action::start(Node& target) {
    tween_ = kNoTween;
    Running(steps_->records(), state()).start(0, target);
}

bool Action::step(Node& target, double& dt) {
    if (stepUnderWay(target, dt, dt + kTimeEpsilon)) {
        dt = 0;
        return false;
    }
    return stepTree(target, dt);
}

[[gnu::always_inline]] inline bool Action::stepUnderWay(Node& target, double dt, double reach) {
    return tween_ != kNoTween && Running(steps_->records(), state()).stepUnfinished(tween_ * kSlot, target, dt, reach);
}

[[gnu::noinline]] bool Action::stepTree(Node& target, double& dt) {
    Running tree(steps_->records(), state());
    std::uint32_t generation = target.stopGeneration();
    bool done = tree.step(0, target, dt);
    tween_ = kNoTween;
    if (!done && target.stopGeneration() == generation) {
        std::uint32_t slot = tree.tweenUnderWay(0, kNoTween * kSlot) / kSlot;
        if (slot < kFinished) tween_ = static_cast<std::uint16_t>(slot);
    }
    return done;
}

[[gnu::always_inline]] inline bool ActionList::advance(Node& target, std::uint64_t frame, double dt) {
    bool finished = false;
    std::uint32_t generation = target.stopGeneration();
    // Frames compare in their low 32 bits: only an action left unstepped for
    // 2^32 frames (over two years at 60 a second) would wait one frame more.
    const auto thisFrame = static_cast<std::uint32_t>(frame);
    const double reach = dt + kTimeEpsilon;
    for (Action* a = begin(); a != end(); a = next(a)) {
        // Those marked finished are dropped before the next frame, so only
        // the ones started this frame are passed over.
        if (a->startedFrame_ == thisFrame) continue;
        // Most frames only move a loop's tween on: that calls nothing, so
        // neither stops the list nor finishes the action.
        if (a->stepUnderWay(target, dt, reach)) continue;
        double left = dt;
        bool done = a->stepTree(target, left);
        if (target.stopGeneration() != generation) break;  // the list was stopped; what is in it now began this frame
        if (done) {
            a->tween_ = Action::kFinished;
            finished = true;
        }
    }
    return finished;
}

// ---- a node's step of its actions and its children's ------------------------
// Node members, written here beside the list's step so that a leaf's whole
// frame (its list, the tween under way) compiles as one piece.

[[gnu::always_inline]] inline void Node::advanceOwn(std::uint64_t frame, double dt) {
    if (ticks_) tick(dt);
    if (actions_.empty()) return;
    stepping_ = Stepping::Stepping;
    // Only actions started before this frame advance; those started by a step
    // wait for the next one.
    bool finished = actions_.advance(*this, frame, dt);
    const bool workLeft = stepping_ == Stepping::LeavingWork;
    stepping_ = Stepping::Idle;
    if (finished) actions_.eraseFinished();
    if (workLeft) {
        cold_->retired.clear();
        for (StartedAction& s : cold_->startedMeanwhile) actions_.add(std::move(s.action), s.frame);
        cold_->startedMeanwhile.clear();
    }
}

void Node::advanceActions(std::uint64_t frame, double dt) {
    advanceOwn(frame, dt);
    if (children_) advanceChildren(frame, dt);
}

void Node::advanceChildren(std::uint64_t frame, double dt) {
    Children& children = *children_;  // made once, kept until the node goes
    // Children are stored apart from one another: ask for each child, and its
    // list of actions, a few children ahead of its turn. A leaf is stepped
    // here, without a call of its own.
    constexpr std::size_t kNodesAhead = 8, kListsAhead = 4;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t count = children.size();  // a step may add or remove children
        if (i + kNodesAhead < count) __builtin_prefetch(children[i + kNodesAhead].get());
        if (i + kListsAhead < count) children[i + kListsAhead]->actions_.prefetch();
        Node& child = *children[i];
        child.advanceOwn(frame, dt);
        if (child.children_) child.advanceChildren(frame, dt);
    }
}

namespace act {
namespace {
template <class Motion>
ActionPtr tween(double seconds, Motion motion) {
    return ActionBlock::make<Tween<Motion>>({}, seconds, motion);
}
// A repeat of `inner` (`times` < 0: forever); a repeat of nothing is done at once.
ActionPtr repeatOf(int times, ActionPtr inner) {
    const std::span<const ActionPtr> parts(&inner, inner ? 1 : 0);
    return ActionBlock::make<RepeatRecord>(parts, parts.empty() ? 0 : times);
}
}  // namespace

ActionPtr moveTo(double s, Vec2 t) { return tween(s, MoveTo{t}); }
ActionPtr moveBy(double s, Vec2 o) { return tween(s, MoveBy{o}); }
ActionPtr rotateTo(double s, float d) { return tween(s, RotateTo{d}); }
ActionPtr rotateBy(double s, float d) { return tween(s, RotateBy{d}); }
ActionPtr scaleTo(double s, float k) { return tween(s, ScaleTo{k, k}); }
ActionPtr scaleTo(double s, float kx, float ky) { return tween(s, ScaleTo{kx, ky}); }
ActionPtr tintTo(double s, Color3 c) { return tween(s, TintTo{c}); }
ActionPtr fadeIn(double s) { return tween(s, FadeTo{255}); }
ActionPtr fadeOut(double s) { return tween(s, FadeTo{0}); }
ActionPtr wait(double s) { return tween(s, Wait{}); }
ActionPtr call(std::function<void()> fn) { return ActionBlock::make<CallRecord>({}, std::move(fn)); }
ActionPtr sequence(std::span<ActionPtr> steps) {
    // The steps there are, in their order.
    const auto end = std::stable_partition(steps.begin(), steps.end(), [](const ActionPtr& p) { return p != nullptr; });
    const std::span<const ActionPtr> parts(steps.data(), static_cast<std::size_t>(end - steps.begin()));
    return ActionBlock::make<SequenceRecord>(parts, static_cast<std::uint32_t>(parts.size()));
}
ActionPtr sequence(std::vector<ActionPtr> steps) { return sequence(std::span<ActionPtr>(steps)); }
ActionPtr repeat(int times, ActionPtr inner) { return repeatOf(std::max(0, times), std::move(inner)); }
ActionPtr forever(ActionPtr inner) { return repeatOf(-1, std::move(inner)); }
}  // namespace act

}  // namespace engine
