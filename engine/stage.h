// The scene manager: exactly one running scene, replaced at once or through a
// transition, plus a stack for scenes pushed over it.
//
// Requests made during a frame take effect at the start of the next frame.
// During a transition the incoming scene is already built and running (it is the
// running scene); the outgoing one is drawn but frozen, and released when the
// transition ends. A pushed-over scene is paused until it is on top again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene.h"

namespace engine {

struct Transition {
    enum class Kind { None, Fade, TiledFade, PageTurn };
    Kind kind = Kind::None;
    double seconds = 0;

    static Transition none() { return {}; }
    static Transition fade(double s) { return {Kind::Fade, s}; }
    static Transition tiledFade(double s) { return {Kind::TiledFade, s}; }
    static Transition pageTurn(double s) { return {Kind::PageTurn, s}; }
};

class Stage {
public:
    Stage();
    ~Stage();

    void runFirst(std::unique_ptr<Scene> scene);
    void replace(std::unique_ptr<Scene> scene, Transition how = Transition::none());
    void push(std::unique_ptr<Scene> scene);
    void pop();
    // Asks the engine to end; the platform stops its loop when it sees this.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    // The scene on top (the incoming one during a transition); null before start.
    Scene* running() const;
    std::vector<Scene*> stack() const;
    bool inTransition() const { return transition_.has_value(); }
    // The transition under way, its progress 0..1 and the scene it leaves.
    const Transition* transition() const { return transition_ ? &transition_->how : nullptr; }
    double transitionProgress() const;
    Scene* outgoing() const { return transition_ ? transition_->outgoing.get() : nullptr; }

    // One fixed step: applies pending changes, advances the running scene's
    // actions, then fires its interval callbacks, then finishes a transition.
    void frame(std::uint64_t frameNumber, double dt);

    // Called with each scene right after it is pushed (the rewarded-video
    // service watches for its scene this way).
    std::function<void(Scene&)> onPushed;

private:
    struct Change {
        enum class Kind { Replace, Push, Pop } kind;
        std::unique_ptr<Scene> scene;
        Transition how;
    };
    struct Running {
        Transition how;
        double elapsed = 0;
        std::unique_ptr<Scene> outgoing;
    };
    void apply(Change change);
    void finishTransition();

    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Change> pending_;
    std::optional<Running> transition_;
    bool ended_ = false;
};

}  // namespace engine
