// The scene manager: exactly one running scene, replaced at once or through a
// transition, plus a stack for scenes pushed over it.
//
// Above the game's scenes the platform may show scenes of its own (the
// desktop's house ad and rewarded video): overlays. While one shows it is the
// front scene, which alone takes time and input; the game's scenes are paused
// beneath it, and changes the game asks for wait until the last overlay is gone.
// Over everything the platform may keep one control of its own (the back button
// where there is no back key): the chrome, drawn on top and offered each touch
// first, but never paused, replaced or taking time.
//
// Above the game's scenes and overlays the game may keep a notice: a scene
// drawn over them (under the chrome), which takes time every frame but never
// input, so it tells something without stopping play.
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
    void pushOverlay(std::unique_ptr<Scene> scene);
    void popOverlay();
    // The notice, from now on (null: none).
    void setNotice(std::unique_ptr<Scene> scene) { notice_ = std::move(scene); }
    Scene* notice() const { return notice_.get(); }
    // Asks the engine to end; the platform stops its loop when it sees this.
    void end() { ended_ = true; }
    // Takes back an end(): where the platform cannot close the game (a browser
    // page), the game carries on from where it ended.
    void carryOn() { ended_ = false; }
    bool ended() const { return ended_; }

    // The game's scene on top (the incoming one during a transition); null before start.
    Scene* running() const;
    // The overlay on top, or null when none shows.
    Scene* overlay() const { return overlays_.empty() ? nullptr : overlays_.back().get(); }
    // The scene that takes time and input: the top overlay, else the running scene.
    Scene* front() const { return overlay() ? overlay() : running(); }
    // The platform's control over every scene, or null (set at once, not at the next frame).
    void setChrome(std::unique_ptr<Scene> scene) { chrome_ = std::move(scene); }
    Scene* chrome() const { return chrome_.get(); }
    std::vector<Scene*> stack() const;
    // Fills `out` with every scene the stage holds: the stack from the bottom,
    // the outgoing scene of a transition under way, the overlays, the notice and the chrome (into a
    // vector the caller keeps, so asking every frame allocates nothing).
    void scenes(std::vector<Scene*>& out) const;
    bool inTransition() const { return transition_.has_value(); }
    // The transition under way, its progress 0..1 and the scene it leaves.
    const Transition* transition() const { return transition_ ? &transition_->how : nullptr; }
    double transitionProgress() const;
    Scene* outgoing() const { return transition_ ? transition_->outgoing.get() : nullptr; }
    // How many transitions have started so far: tells the one under way from
    // any before it, whatever addresses their scenes had.
    std::uint64_t transitionsStarted() const { return transitionsStarted_; }
    // A scene that will soon leave through a transition of this kind may say
    // so; the platform then gets ready what that transition draws with, in a
    // frame before it. Only a hint: nothing of the game changes.
    void expect(Transition::Kind kind) { expected_ = kind; }
    // The kind last said to be coming, until a transition starts.
    Transition::Kind expected() const { return expected_; }

    // One fixed step: applies pending changes, advances the front scene's
    // actions, then fires its interval callbacks, then the notice's, then
    // (with no overlay showing) finishes a transition.
    void frame(std::uint64_t frameNumber, double dt);

    // Called with each scene right after it is pushed (the rewarded-video
    // service watches for its scene this way).
    std::function<void(Scene&)> onPushed;

private:
    struct Change {
        enum class Kind { Replace, Push, Pop, PushOverlay, PopOverlay } kind;
        bool forOverlays() const { return kind == Kind::PushOverlay || kind == Kind::PopOverlay; }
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
    std::vector<std::unique_ptr<Scene>> overlays_;
    std::unique_ptr<Scene> notice_;
    std::unique_ptr<Scene> chrome_;
    std::vector<Change> pending_;
    std::optional<Running> transition_;
    std::uint64_t transitionsStarted_ = 0;
    Transition::Kind expected_ = Transition::Kind::None;
    bool ended_ = false;
};

}  // namespace engine
