// The engine instance, the frame step and input dispatch.
#include "engine/runtime.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/value.h"

namespace engine {
namespace {
Runtime* live = nullptr;

// Silent stand-ins for services a platform did not provide.
class SilentAudio final : public AudioService {
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void playEffect(const std::string&) override {}
    void stopAllEffects() override {}
};

// Integers and booleans in memory, read back by the values' one rule.
class ScratchStore final : public KeyValueStore {
public:
    int getInt(const std::string& key, int fallback) override {
        auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second.asInt();
    }
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    bool getBool(const std::string& key, bool fallback) override {
        auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second.asBool();
    }
    void setBool(const std::string& key, bool value) override { values_[key] = value; }

private:
    ValueMap values_;
};
}  // namespace

Runtime::Runtime(Services services, std::filesystem::path assetDir, Size design)
    : services_(std::move(services)),
      design_(design),
      screenFit_(design, design),
      textures_(std::move(assetDir)),
      particleDefinitions_(textures_.assetDir()) {
    if (!services_.store) {
        scratchStore_ = std::make_unique<ScratchStore>();
        services_.store = scratchStore_.get();
    }
    live = this;
}

// Members are destroyed after `live` is cleared, so dying nodes do not call back.
Runtime::~Runtime() { live = nullptr; }

void Runtime::exitProcess(int status) {
    stage_.end();
    if (services_.exit) services_.exit(status);
}

Runtime& Runtime::current() { return *live; }
bool Runtime::exists() { return live != nullptr; }

void Runtime::frame() {
    if (!loopRunning_) return;
    ++frameNumber_;
    stage_.frame(frameNumber_, kFrameSeconds);
    if (!stage_.overlay()) ++gameFrames_;
}

// An overlay takes input even over a transition, which is paused beneath it.
bool Runtime::acceptsInput() const {
    return stage_.overlay() || (!stage_.inTransition() && stage_.running() != nullptr);
}

void Runtime::touchDown(Vec2 p) {
    touchOwners_.clear();
    if (!acceptsInput()) return;
    // The platform's chrome sees the touch first; what it claims, the game never sees.
    if (Scene* chrome = stage_.chrome(); chrome && offerTouch(*chrome, p)) return;
    offerTouch(*stage_.front(), p);
}

bool Runtime::offerTouch(Scene& scene, Vec2 p) {
    std::vector<Node*> targets;
    touchScene_ = &scene;
    scene.collectTouchTargets(targets);
    for (Node* n : targets) {
        TouchHandler* h = n->touchHandler();
        if (!h || !h->began || !h->began(p)) continue;
        touchOwners_.push_back(n);
        if (h->swallow) break;
        // A handler may have changed the tree; stop if the node is gone.
        if (std::find(touchOwners_.begin(), touchOwners_.end(), n) == touchOwners_.end()) break;
    }
    return !touchOwners_.empty();
}

bool Runtime::touchStillOwned() const {
    return touchScene_ && (touchScene_ == stage_.front() || touchScene_ == stage_.chrome());
}

void Runtime::touchMove(Vec2 p) {
    if (!acceptsInput() || !touchStillOwned()) return;
    auto owners = touchOwners_;
    for (Node* n : owners)
        if (std::find(touchOwners_.begin(), touchOwners_.end(), n) != touchOwners_.end())
            if (TouchHandler* h = n->touchHandler(); h && h->moved) h->moved(p);
}

void Runtime::touchUp(Vec2 p) {
    auto owners = std::move(touchOwners_);
    touchOwners_.clear();
    if (!acceptsInput() || !touchStillOwned()) return;
    touchOwners_ = owners;  // kept while the handlers run so destruction is noticed
    for (Node* n : owners)
        if (std::find(touchOwners_.begin(), touchOwners_.end(), n) != touchOwners_.end())
            if (TouchHandler* h = n->touchHandler(); h && h->ended) h->ended(p);
    touchOwners_.clear();
}

void Runtime::keyReleased(Key key) {
    if (!acceptsInput()) return;
    Scene* scene = stage_.front();
    for (auto& c : scene->children())
        if (auto* layer = dynamic_cast<Layer*>(c.get()); layer && layer->keysEnabled()) layer->keyReleased(key);
}

void Runtime::nodeDestroyed(const Node* node) { std::erase(touchOwners_, node); }

Runtime& runtime() { return Runtime::current(); }
Stage& stage() { return Runtime::current().stage(); }

AudioService& audio() {
    static SilentAudio silent;
    AudioService* a = live ? live->services().audio : nullptr;
    return a ? *a : silent;
}

Size designSize() { return live ? live->designSize() : Size{}; }

KeyValueStore& store() {
    static ScratchStore scratch;
    return live ? *live->services().store : scratch;
}

}  // namespace engine
