// Scene graph node: hierarchy in draw order, transform, per-node actions and
// interval callbacks, drawing and touch-target collection.
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/runtime.h"

namespace engine {

namespace {
// Shared by all parents: the numbers are only compared between siblings, so gaps within one parent
// do no harm.
std::uint32_t nextAddOrder = 1;
std::size_t liveNodes = 0;

// Nodes removed from the tree live until the end of the frame, so a node may
// remove itself (or an ancestor) from inside one of its own call steps.
std::vector<std::unique_ptr<Node>>& graveyard() {
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}
}  // namespace

Node::Node() { ++liveNodes; }

std::size_t Node::liveCount() { return liveNodes; }

Node::~Node() {
    --liveNodes;
    // A node may outlive the Runtime, hence the check. By now any derived part is gone, while the
    // children are still alive and are destroyed after this body, so a parent is reported before
    // its children.
    if (Runtime::exists()) Runtime::current().nodeDestroyed(this);
}

const Node::Children& Node::children() const {
    static const Children none;
    return children_ ? *children_ : none;
}

void Node::attach(std::unique_ptr<Node> child, int z) {
    if (!child || child->parent_) return;
    child->parent_ = this;
    child->z_ = z;
    child->addOrder_ = nextAddOrder++;
    // The child arrives with its whole subtree's count: one with 2 callbacks below it adds 2 here
    // and to each ancestor. fireSchedules() skips subtrees by this number, so attach and detach
    // must stay mirror images.
    countSchedules(child->schedulesBelow());
    // Keep children sorted by (z, order of adding): insert after every child of equal or lower z.
    if (!children_) children_ = std::make_unique<Children>();
    auto at = std::upper_bound(children_->begin(), children_->end(), z,
                               [](int value, const std::unique_ptr<Node>& n) { return value < n->z_; });
    children_->insert(at, std::move(child));
}

std::unique_ptr<Node> Node::detach(Node* child) {
    if (!children_) return nullptr;
    auto it = std::find_if(children_->begin(), children_->end(), [&](const auto& n) { return n.get() == child; });
    if (it == children_->end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> owned = std::move(*it);
    children_->erase(it);
    owned->parent_ = nullptr;
    countSchedules(-owned->schedulesBelow());
    return owned;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The node leaves the tree at once, with a null parent, but its memory stays until
    // releaseRemovedNodes() runs.
    graveyard().push_back(parent_->detach(this));
}

void Node::releaseRemovedNodes() { graveyard().clear(); }

void Node::setZOrder(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    Node* p = parent_;
    std::uint32_t order = addOrder_;
    // Holding the node here keeps it alive between the two calls; detach() also clears its parent,
    // without which attach() would refuse it.
    std::unique_ptr<Node> self = p->detach(this);
    p->attach(std::move(self), z);
    // attach() gave out a fresh number. With siblings A, B, C numbered 1, 2, 3 at equal z, setting
    // A to the same z puts it last as 4; restoring 1 lets the sort bring it back to the front.
    addOrder_ = order;
    // Re-inserting keeps the original order of adding among equal z.
    std::stable_sort(p->children_->begin(), p->children_->end(), [](const auto& a, const auto& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->addOrder_ < b->addOrder_;
    });
}

const std::string& Node::name() const {
    static const std::string unnamed;
    return cold_ ? cold_->name : unnamed;
}

Node* Node::findByName(const std::string& name) {
    if (this->name() == name) return this;
    for (auto& c : children())
        if (Node* hit = c->findByName(name)) return hit;
    return nullptr;
}

Affine Node::localTransform() const {
    double radians = rotation_ * std::numbers::pi / 180.0;
    float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
    Affine m;
    m.a = scaleX_ * cs;
    // The minus sign makes positive angles clockwise with y up: at 90 degrees and scale 1, (1, 0)
    // maps to (0, -1).
    m.b = -scaleX_ * sn;
    m.c = scaleY_ * sn;
    m.d = scaleY_ * cs;
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // Chosen so that the anchor point lands exactly on the position. A 100 by 50 node anchored at
    // its middle and placed at (200, 100) gets (150, 75) unscaled, and (100, 50) at scale 2.
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::sceneTransform() const {
    Affine m = localTransform();
    for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Rect Node::boundingBox() const {
    Affine m = localTransform();
    Vec2 corners[4] = {m.apply({0, 0}), m.apply({contentSize_.width, 0}),
                       m.apply({contentSize_.width, contentSize_.height}), m.apply({0, contentSize_.height})};
    // Starts from a real corner, since the box need not contain the parent's origin. Rotation or a
    // negative scale can make any corner the extreme one: 100 by 50 turned by 90 degrees gives 50
    // by 100.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

bool Node::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---- actions -----------------------------------------------------------------

void Node::run(ActionPtr action) {
    if (!action) return;
    std::uint64_t frame = Runtime::exists() ? Runtime::current().frameNumber() : 0;
    action->start(*this);
    // While this node's actions are being stepped their list stays as it is.
    if (stepping_ == Stepping::Idle) {
        actions_.add(std::move(action), frame);
        return;
    }
    cold().startedMeanwhile.push_back({std::move(action), frame});
    stepping_ = Stepping::LeavingWork;
}

void Node::stopAllActions() {
    ++stopGeneration_;
    if (stepping_ != Stepping::Idle) {
        // An action of this node is executing right now: keep the list alive
        // until the node's step of actions is done with it.
        cold().retired.push_back(std::move(actions_));
        // These never reached the list, so they are dropped directly. The cold block surely
        // exists, as the line above made it.
        cold_->startedMeanwhile.clear();
        stepping_ = Stepping::LeavingWork;
    }
    actions_.clear();
}

void Node::schedule(double intervalSeconds, std::function<void(float)> callback) {
    auto frames = static_cast<std::uint64_t>(std::llround(intervalSeconds / kFrameSeconds));
    std::uint64_t frame = Runtime::exists() ? Runtime::current().frameNumber() : 0;
    // Each schedule has its own allocation, so its address holds when a callback schedules another
    // and the vector grows. The minimum of 1 frame keeps an interval of 0 from becoming a zero
    // divisor in fireSchedules().
    cold().schedules.push_back(std::make_unique<Schedule>(Schedule{
        std::move(callback), std::max<std::uint64_t>(1, frames), 0, frame, static_cast<float>(intervalSeconds)}));
    countSchedules(1);
}

void Node::countSchedules(std::int64_t change) {
    if (change == 0) return;  // no cold block made for nothing
    for (Node* n = this; n; n = n->parent_) n->cold().schedulesBelow += change;
}

void Node::unscheduleAll() {
    if (!cold_) return;  // nothing was ever scheduled here
    Cold& c = *cold_;
    // Tells a fireSchedules() loop further up the call stack that its list is gone.
    ++c.scheduleGeneration;
    countSchedules(-static_cast<std::int64_t>(c.schedules.size()));
    if (c.firing) {
        // The callback now executing may belong to one of these, so they are kept until the firing
        // loop ends.
        for (auto& s : c.schedules) c.retiredSchedules.push_back(std::move(s));
    }
    c.schedules.clear();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& c : children()) c->cleanup();
}

void Node::fireSchedules(std::uint64_t frame) {
    if (schedulesBelow() == 0) return;  // nothing scheduled in this subtree
    // A non-zero count implies a cold block, because countSchedules() makes one on each node it
    // changes.
    if (!cold_->schedules.empty()) {
        Cold& c = *cold_;
        c.firing = true;
        std::uint32_t generation = c.scheduleGeneration;
        for (std::size_t i = 0; i < c.schedules.size(); ++i) {
            Schedule* s = c.schedules[i].get();
            // A callback scheduled during this frame waits for the next. With an interval of 3,
            // one scheduled in frame 10 is first counted in frame 11 and fires in 13, 16 and so
            // on.
            if (s->startedFrame >= frame) continue;
            if (++s->framesCounted % s->intervalFrames != 0) continue;
            s->callback(s->intervalSeconds);
            if (c.scheduleGeneration != generation) break;
        }
        c.firing = false;
        c.retiredSchedules.clear();
    }
    if (!children_) return;
    Children& children = *children_;
    // Goes by index and rereads the size, because a callback may add children and make the vector
    // reallocate.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->fireSchedules(frame);
}

std::size_t Node::subtreeSize() const {
    std::size_t n = 1;
    for (auto& c : children()) n += c->subtreeSize();
    return n;
}

// ---- drawing and input -----------------------------------------------------

void Node::draw(DrawList& out, const Affine& parentToScene, float parentOpacity) const {
    if (!visible_) return;
    Affine toScene = parentToScene * localTransform();
    // Opacity multiplies down the tree: 51 under a parent at 0.5 gives 0.2 * 0.5 = 0.1.
    float opacity = parentOpacity * (opacity_ / 255.0f);
    const Children& kids = children();
    const std::size_t firstQuad = out.quadCount();
    std::size_t i = 0;
    // Children are sorted by z, so one index running through both loops splits them around the
    // node's own picture.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->draw(out, toScene, opacity);
    if (!ownPictureHidden_) drawSelf(out, toScene, opacity);
    for (; i < kids.size(); ++i) kids[i]->draw(out, toScene, opacity);
    // The count was taken before any drawing, so the mark also covers the quads of all
    // descendants.
    if (parked_) out.keepInsideDesignFrom(firstQuad);
}

void Node::drawSelf(DrawList&, const Affine&, float) const {}
void Node::tick(double) {}

void Node::collectTouchTargets(std::vector<Node*>& out) {
    if (!visible_) return;
    const Children& kids = children();
    std::size_t firstFront = 0;
    while (firstFront < kids.size() && kids[firstFront]->z_ < 0) ++firstFront;
    // The exact reverse of draw(): children at z -1, 0 and 2 are collected as 2, 0, this node, -1.
    for (std::size_t i = kids.size(); i > firstFront; --i) kids[i - 1]->collectTouchTargets(out);
    if (touchHandler()) out.push_back(this);
    for (std::size_t i = firstFront; i > 0; --i) kids[i - 1]->collectTouchTargets(out);
}

}  // namespace engine
