// Timed actions: the one way behaviour over time is written in this game.
//
// An action runs on one node. Each frame the node advances its actions in the
// order they were started by handing them the frame's time; an action uses what
// it needs and leaves the rest in `dt`, so a sequence or repeat passes unused time
// on to its next step and long loops never drift. An action started during a
// frame first advances on the next frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

struct ActionSteps;

// One action tree (a tween, a call, or a sequence or repeat with everything it
// holds). Its steps are compact records of what they do, laid out one after
// another in the order they are reached and shared by every tree built the
// same way (unless it holds a call); what changes as it runs (time elapsed,
// start values, which step is under way) is a small block of its own, in the
// same allocation as the action. Steps are stepped by kind, without a virtual
// call; while the step under way is a tween that the frame does not finish, a
// step of the tree is the step of that tween alone.
class alignas(8) Action {  // its state, placed behind it, holds doubles
public:
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // (Re)starts the action on its node; absolute actions read their start values
    // here. A sequence or repeat begins its first step here too, so the step an
    // action opens with reads its start values when the action is run.
    void start(Node& target);
    // Advances by at most `dt` seconds, subtracting the time used from `dt`.
    // Returns true once the action has finished.
    bool step(Node& target, double& dt);

    static void operator delete(void* block);

    // Records and states are placed on 8-byte boundaries.
    static constexpr std::uint32_t kSlot = 8;

private:
    friend class ActionBlock;
    friend class ActionList;
    Action(ActionSteps* steps, std::uint32_t stateBytes)
        : steps_(steps), stateSlots_(static_cast<std::uint16_t>(stateBytes / kSlot)) {}
    std::byte* state() { return reinterpret_cast<std::byte*>(this + 1); }
    std::uint32_t stateBytes() const { return std::uint32_t{stateSlots_} * kSlot; }
    // Steps the tween under way alone by `dt` if the frame does not finish it
    // (`reach` is dt and the time tolerance); false, with nothing changed, when
    // there is none or the frame finishes it.
    bool stepUnderWay(Node& target, double dt, double reach);
    // The step through the whole tree, when its tween under way is not known
    // or the frame finishes it.
    bool stepTree(Node& target, double& dt);

    // A head of 16 bytes, so that a sprite's three loops and their states fit
    // in little more than two cache lines. Sizes and offsets are counted in the
    // 8-byte slots records and states are placed on.
    static constexpr std::uint16_t kNoTween = 0xFFFF;  // also for a tween too far in to be counted in 16 bits
    static constexpr std::uint16_t kFinished = 0xFFFE;
    ActionSteps* steps_;              // none once moved into a list
    std::uint32_t startedFrame_ = 0;  // the low 32 bits of the frame it was started in, once in a list
    std::uint16_t stateSlots_;        // of the state behind this header
    std::uint16_t tween_ = kNoTween;  // slot of the tween step that may be stepped alone; kFinished once done
};

using ActionPtr = std::unique_ptr<Action>;

// The actions running on one node, in the order they were started: each one
// with its state, one after another in one block, so a frame reads a node's
// actions from one place.
class ActionList {
public:
    ActionList() = default;
    ~ActionList();
    ActionList(ActionList&& other) noexcept;
    ActionList& operator=(ActionList&& other) noexcept;

    // Takes a started action; entries already in the list stay where they are
    // only until the next add.
    void add(ActionPtr action, std::uint64_t startedFrame);
    void clear();
    // Steps, in order, every action started before frame number `frame` by
    // `dt` on `target` (whose list this is), marking those that finish;
    // stops at once when a step stops the target's actions. Returns whether
    // any finished.
    bool advance(Node& target, std::uint64_t frame, double dt);
    // Drops the actions marked finished, keeping the order of the others.
    void eraseFinished();
    // The actions in the list, finished ones not yet dropped included.
    std::size_t size() const;
    bool empty() const { return bytes_ == 0; }

    // Asks the processor to fetch the entries ahead of their use: the first,
    // middle and last byte, every line of a list up to 128 bytes and, on the
    // 16-byte boundaries the allocator gives, of a sprite's 136.
    void prefetch() const {
        if (bytes_ == 0) return;
        __builtin_prefetch(block_);
        __builtin_prefetch(block_ + bytes_ / 2);
        __builtin_prefetch(block_ + bytes_ - 1);
    }

private:
    Action* begin() const { return reinterpret_cast<Action*>(block_); }
    Action* end() const { return reinterpret_cast<Action*>(block_ + bytes_); }
    static Action* next(Action* a) {
        return reinterpret_cast<Action*>(reinterpret_cast<std::byte*>(a + 1) + a->stateBytes());
    }

    // Each action with its state, one after another. 16 bytes, as a frame
    // reads them for every node: no count is kept, size() walks the list.
    std::byte* block_ = nullptr;
    std::uint32_t bytes_ = 0;
    std::uint32_t capacity_ = 0;
};

// Factories for every action the game uses. A relative action (moveBy,
// rotateBy) adds, each frame, the part of its offset that the frame's progress
// covers, so several running on one node add up and the node may move under it
// from elsewhere meanwhile. An absolute action (moveTo, rotateTo, ...) reads the
// start value when it begins and sets the property outright each frame, so of
// two running on one property the one started later wins (it steps later).
namespace act {

ActionPtr moveTo(double seconds, Vec2 target);
ActionPtr moveBy(double seconds, Vec2 offset);
// Turns the short way round and ends exactly on `degrees`.
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, float scaleX, float scaleY);
ActionPtr tintTo(double seconds, Color3 color);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr wait(double seconds);
// A zero-length step that runs `fn`. The function may change scene, stop or start
// actions on any node (its own included) and build nodes.
ActionPtr call(std::function<void()> fn);
ActionPtr sequence(std::span<ActionPtr> steps);  // the steps are moved from
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr repeat(int times, ActionPtr inner);
ActionPtr forever(ActionPtr inner);

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::array<ActionPtr, 1 + sizeof...(rest)> steps{std::move(first), std::forward<A>(rest)...};
    return sequence(std::span<ActionPtr>(steps));
}

}  // namespace act
}  // namespace engine
