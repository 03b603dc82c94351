// The scene manager: deferred changes, transitions and the scene stack.
#include "engine/stage.h"

#include <algorithm>

namespace engine {

Stage::Stage() = default;

Stage::~Stage() {
    // Scenes go before the stage; their nodes may still ask the runtime about touches.
    notice_.reset();
    transition_.reset();
    pending_.clear();
    while (!overlays_.empty()) overlays_.pop_back();
    while (!stack_.empty()) stack_.pop_back();
}

void Stage::runFirst(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    stack_.clear();
    stack_.push_back(std::move(scene));
}

void Stage::replace(std::unique_ptr<Scene> scene, Transition how) {
    if (scene) pending_.push_back({Change::Kind::Replace, std::move(scene), how});
}

void Stage::push(std::unique_ptr<Scene> scene) {
    if (scene) pending_.push_back({Change::Kind::Push, std::move(scene), {}});
}

void Stage::pop() { pending_.push_back({Change::Kind::Pop, nullptr, {}}); }

void Stage::pushOverlay(std::unique_ptr<Scene> scene) {
    if (scene) pending_.push_back({Change::Kind::PushOverlay, std::move(scene), {}});
}

void Stage::popOverlay() { pending_.push_back({Change::Kind::PopOverlay, nullptr, {}}); }

Scene* Stage::running() const { return stack_.empty() ? nullptr : stack_.back().get(); }

std::vector<Scene*> Stage::stack() const {
    std::vector<Scene*> out;
    for (auto& s : stack_) out.push_back(s.get());
    return out;
}

void Stage::scenes(std::vector<Scene*>& out) const {
    out.clear();
    for (auto& s : stack_) out.push_back(s.get());
    if (Scene* leaving = outgoing()) out.push_back(leaving);
    for (auto& s : overlays_) out.push_back(s.get());
    if (notice_) out.push_back(notice_.get());
    if (chrome_) out.push_back(chrome_.get());
}

double Stage::transitionProgress() const {
    if (!transition_ || transition_->how.seconds <= 0) return 1;
    return std::clamp(transition_->elapsed / transition_->how.seconds, 0.0, 1.0);
}

void Stage::finishTransition() { transition_.reset(); }

void Stage::apply(Change change) {
    switch (change.kind) {
    case Change::Kind::Replace: {
        // A change requested while a transition runs cuts that transition short.
        finishTransition();
        std::unique_ptr<Scene> old;
        if (!stack_.empty()) {
            old = std::move(stack_.back());
            stack_.back() = std::move(change.scene);
        } else {
            stack_.push_back(std::move(change.scene));
        }
        if (old && change.how.kind != Transition::Kind::None && change.how.seconds > 0) {
            transition_ = Running{change.how, 0, std::move(old)};
            ++transitionsStarted_;
            expected_ = Transition::Kind::None;
        }
        break;
    }
    case Change::Kind::Push:
        stack_.push_back(std::move(change.scene));
        if (onPushed) onPushed(*stack_.back());
        break;
    case Change::Kind::Pop:
        if (stack_.size() > 1) {
            stack_.pop_back();
        } else {
            ended_ = true;
        }
        break;
    case Change::Kind::PushOverlay: overlays_.push_back(std::move(change.scene)); break;
    case Change::Kind::PopOverlay:
        if (!overlays_.empty()) overlays_.pop_back();
        break;
    }
}

void Stage::frame(std::uint64_t frameNumber, double dt) {
    // Changes requested during the previous frame take effect now. Applying one
    // may not request another, but a scene built earlier could have; take them
    // all in order. Overlays come and go first; the game's changes then wait,
    // in order, while an overlay shows, as the game they change is paused.
    std::vector<Change> changes, waiting;
    changes.swap(pending_);
    for (auto& c : changes)
        if (c.forOverlays()) apply(std::move(c));
    for (auto& c : changes) {
        if (c.forOverlays()) continue;
        if (overlays_.empty()) apply(std::move(c));
        else waiting.push_back(std::move(c));
    }
    if (!waiting.empty()) {
        for (auto& c : pending_) waiting.push_back(std::move(c));
        pending_ = std::move(waiting);
    }

    for (Scene* timed : {front(), notice()}) {
        if (!timed) continue;
        timed->advanceActions(frameNumber, dt);
        timed->fireSchedules(frameNumber);
    }
    if (transition_ && overlays_.empty()) {
        transition_->elapsed += dt;
        if (transition_->elapsed + 1e-9 >= transition_->how.seconds) finishTransition();
    }
    Node::releaseRemovedNodes();
}

}  // namespace engine
