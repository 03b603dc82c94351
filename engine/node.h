// The scene graph node: transform, visibility, children in draw order, the
// actions and interval callbacks that run on it, and an optional touch handler.
//
// A child's position is in its parent's space, measured from the parent's
// bottom-left corner; the anchor is a fraction of the node's own size. Children
// draw in z-order, then in the order they were added; children with negative z
// draw before their parent's own picture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/block_pool.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;

// A single-touch listener. `began` returns true to claim the touch; the claiming
// handler then gets the moves and the end. A claimed touch goes to no other
// listener when `swallow` is set.
struct TouchHandler {
    std::function<bool(Vec2)> began;
    std::function<void(Vec2)> moved;
    std::function<void(Vec2)> ended;
    bool swallow = true;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> make() { return std::make_unique<Node>(); }

    // ---- hierarchy -------------------------------------------------------
    // Takes ownership and returns the child, typed as given.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        attach(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    // Detaches the node; it is destroyed at the end of the frame, so a node may
    // remove itself from inside its own action.
    void removeFromParent();
    Node* parent() const { return parent_; }
    using Children = std::vector<std::unique_ptr<Node>>;
    const Children& children() const;
    void setZOrder(int z);
    int zOrder() const { return z_; }
    // Depth-first search of this node's subtree (itself included).
    Node* findByName(const std::string& name);

    // ---- transform and look ----------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    Vec2 anchor() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise positive.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    // A node whose own picture is left undrawn while a child stands in for it
    // (an effect that moves the picture without moving the node); its
    // children are drawn as ever.
    void setOwnPictureHidden(bool hidden) { ownPictureHidden_ = hidden; }
    bool ownPictureHidden() const { return ownPictureHidden_; }
    // A node waiting outside the design area for its turn to come in (a fish
    // at an end of its route): a screen wider than the design does not show
    // it, nor anything under it, in the margin beside the design. Only drawing
    // is affected.
    void setParked(bool parked) { parked_ = parked; }
    bool parked() const { return parked_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t opacity() const { return opacity_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipX() const { return flipX_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setName(std::string n) { cold().name = std::move(n); }
    const std::string& name() const;

    // Own space -> parent space.
    Affine localTransform() const;
    // Own space -> space of the root of the tree (the scene).
    Affine sceneTransform() const;
    Vec2 toNodeSpace(Vec2 scenePoint) const { return sceneTransform().inverse().apply(scenePoint); }
    // Axis-aligned box of the node's own rectangle, in its parent's space.
    Rect boundingBox() const;
    // This node and all its ancestors are visible.
    bool visibleInTree() const;

    // ---- actions ---------------------------------------------------------
    // Starts `action` on this node (it first advances in the next frame).
    void run(ActionPtr action);
    void stopAllActions();
    std::size_t runningActions() const { return actions_.size() + (cold_ ? cold_->startedMeanwhile.size() : 0); }
    // Interval callback: first call one interval after scheduling, then every
    // interval, counted in whole frames so it never drifts. The argument is the
    // interval in seconds.
    void schedule(double intervalSeconds, std::function<void(float)> callback);
    void unscheduleAll();
    std::size_t scheduledCallbacks() const { return cold_ ? cold_->schedules.size() : 0; }
    // Stops the actions and interval callbacks of this node and its subtree.
    void cleanup();

    // ---- input -----------------------------------------------------------
    void setTouchHandler(TouchHandler h) { cold().touch = std::make_unique<TouchHandler>(std::move(h)); }
    TouchHandler* touchHandler() const { return cold_ ? cold_->touch.get() : nullptr; }

    // ---- engine internals -------------------------------------------------
    // Advances this subtree's actions (and per-frame hooks) for frame number `frame`.
    void advanceActions(std::uint64_t frame, double dt);
    // Fires this subtree's interval callbacks that are due in frame `frame`;
    // subtrees without any are not visited.
    void fireSchedules(std::uint64_t frame);
    // Appends this subtree's pictures to the draw list.
    void draw(DrawList& out, const Affine& parentToScene, float parentOpacity) const;
    // Incremented whenever this node's actions are stopped; lets a running
    // sequence notice that it was stopped by one of its own steps.
    std::uint32_t stopGeneration() const { return stopGeneration_; }
    // Appends nodes with touch handlers in the order touches reach them:
    // top-most (drawn last) first.
    void collectTouchTargets(std::vector<Node*>& out);
    // Number of nodes in this subtree (itself included).
    std::size_t subtreeSize() const;
    // Destroys the nodes removed during the frame (called by the stage).
    static void releaseRemovedNodes();
    // Nodes alive in the process (a leak check across scene changes).
    static std::size_t liveCount();

protected:
    // Draws the node's own picture; `toScene` maps own space to scene space.
    virtual void drawSelf(DrawList& out, const Affine& toScene, float opacity) const;
    // Per-frame hook for nodes that simulate something every frame (particles);
    // called only for nodes that asked for it with wantTicks().
    virtual void tick(double dt);
    void wantTicks() { ticks_ = true; }

private:
    void attach(std::unique_ptr<Node> child, int z);
    // Adds `change` to the schedule count of this node and its ancestors.
    void countSchedules(std::int64_t change);
    std::int64_t schedulesBelow() const { return cold_ ? cold_->schedulesBelow : 0; }
    std::unique_ptr<Node> detach(Node* child);

    struct Schedule {
        std::function<void(float)> callback;
        std::uint64_t intervalFrames;
        std::uint64_t framesCounted;
        std::uint64_t startedFrame;
        float intervalSeconds;
    };

    // Steps this node's own actions (and per-frame hook) for frame number `frame`.
    void advanceOwn(std::uint64_t frame, double dt);
    // Advances the subtrees of this node's children (it has some).
    void advanceChildren(std::uint64_t frame, double dt);

    struct StartedAction {
        ActionPtr action;
        std::uint64_t frame;
    };
    // What few nodes use, made on first use so that a plain sprite holds only
    // what a frame reads: a name, interval callbacks, a touch handler, and,
    // while the node's actions are being stepped, the actions stopped and the
    // actions started meanwhile (added to the list once it is done with).
    struct Cold {
        std::string name;
        std::int64_t schedulesBelow = 0;  // interval callbacks of this subtree, so a frame skips subtrees without any
        std::vector<std::unique_ptr<Schedule>> schedules;
        std::vector<std::unique_ptr<Schedule>> retiredSchedules;
        std::uint32_t scheduleGeneration = 0;
        bool firing = false;
        std::vector<ActionList, BlockAllocator<ActionList>> retired;
        std::vector<StartedAction, BlockAllocator<StartedAction>> startedMeanwhile;
        std::unique_ptr<TouchHandler> touch;
    };
    Cold& cold() {
        if (!cold_) cold_ = std::make_unique<Cold>();
        return *cold_;
    }

    // Laid out for a field of many plain sprites: what a frame's step of
    // actions reads and writes comes first, and what a leaf or a node without
    // schedules, name or touch handler does not need is behind a pointer
    // (children, made on the first child) or in the cold block.
    ActionList actions_;
    std::unique_ptr<Children> children_;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    std::uint32_t stopGeneration_ = 0;
    // Whether this node's actions are being stepped and, if so, whether a step
    // left work in the cold block (actions stopped or started meanwhile), so
    // that a plain sprite's frame does not read the far end of the node.
    enum class Stepping : std::uint8_t { Idle, Stepping, LeavingWork };
    Stepping stepping_ = Stepping::Idle;
    bool ticks_ = false;
    bool visible_ = true;
    bool flipX_ = false;
    bool ownPictureHidden_ = false;
    bool parked_ = false;
    std::uint8_t opacity_ = 255;
    Color3 color_;

    Node* parent_ = nullptr;
    int z_ = 0;
    // Keeps siblings of equal z in the order they were added. 32 bits: the
    // process would have to add over four billion nodes before it wraps.
    std::uint32_t addOrder_ = 0;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    std::unique_ptr<Cold> cold_;
};

}  // namespace engine
