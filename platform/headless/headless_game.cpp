/*
 * Wires a game to recording services, a store and a runtime, then turns simple actions into calls
 * on that runtime. Input reaches the runtime between frames, while game time advances one frame at
 * a time until the count runs out or the game sets an exit status. Links go through the guarded
 * opener, which stands in front of the recorded URLs. Scene lookups and the dump read whatever
 * scene is running at that moment.
 */
#include "platform/headless/headless_game.h"

#include <cmath>
#include <cstdlib>

#include "engine/application.h"
#include "engine/back_button.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

namespace headless {

// WB_ASSET_DIR in the environment wins over the directory built in, even when it is set to an
// empty string.
std::filesystem::path defaultAssetDir() {
    if (const char* dir = std::getenv("WB_ASSET_DIR")) return dir;
    return WB_DEFAULT_ASSET_DIR;
}

HeadlessGame::HeadlessGame(engine::GameLink game) : HeadlessGame(std::move(game), Options{}) {}

HeadlessGame::HeadlessGame(engine::GameLink game, Options options)
    : game_(std::move(game)), store_(options.store ? options.store : &scratch_) {
    // Seeded before the start hook runs, so random draws made while the first scene is built
    // repeat too.
    engine::seedGameRandom(options.seed);
    gatedUrls_ = game_.guardLinks(log_.urls);
    gatedUrls_->setEnabled(options.parentalGate);
    engine::Services services;
    services.audio = &log_.audio;
    services.store = store_;
    services.urls = gatedUrls_.get();
    services.ads = options.ads ? options.ads : &log_.ads;
    services.text = options.text;
    services.exit = [this](int status) { exitStatus_ = status; };
    services.messageSent = [this](const std::string& word) { log_.bridgeWords.push_back(word); };
    services.sceneFilesArrived = options.sceneFilesArrived;
    services.showLoading = options.showLoading;
    // The runtime gets raw pointers to members and to the caller's store, ads and text measurer,
    // so those passed in must outlive this object.
    runtime_ = std::make_unique<engine::Runtime>(services, options.assetDir, game_.design);
    if (options.launch) {
        game_.start(nullptr);
        // The instance is used without a null check, so the start hook must have created the
        // application by now.
        engine::Application::instance()->launched();
    }
}

// exitStatus_ is declared after runtime_ and would be destroyed first; resetting here keeps it
// alive for an exit callback made during teardown.
HeadlessGame::~HeadlessGame() { runtime_.reset(); }

void HeadlessGame::frames(int count) {
    for (int i = 0; i < count && !exitStatus_; ++i) runtime_->frame();
}

// Rounds to the nearest frame: 0.05 s is 3 frames, 0.02 s is 1.2 and so runs 1, and 0.005 s runs
// none.
void HeadlessGame::wait(double seconds) {
    // Counted in 64 bits: a wait of more than INT_MAX frames (over a year) runs in full.
    for (long long n = std::llround(seconds / engine::kFrameSeconds); n > 0 && !exitStatus_; --n) runtime_->frame();
}

// Press and release happen with no frame between them, so no game time passes during a tap.
void HeadlessGame::tap(float x, float y) {
    down(x, y);
    up(x, y);
}
void HeadlessGame::down(float x, float y) { runtime_->touchDown({x, y}); }
void HeadlessGame::move(float x, float y) { runtime_->touchMove({x, y}); }
void HeadlessGame::up(float x, float y) { runtime_->touchUp({x, y}); }
void HeadlessGame::back() { runtime_->keyReleased(engine::Key::Back); }
void HeadlessGame::showBackButton(bool on) {
    runtime_->stage().setChrome(on ? engine::makeBackButton(game_.backButton) : nullptr);
}

void HeadlessGame::background() {
    if (auto* app = engine::Application::instance()) app->enteredBackground();
}
void HeadlessGame::foreground() {
    if (auto* app = engine::Application::instance()) app->enteredForeground();
}

bool HeadlessGame::reward(const engine::Value& report) { return game_.reportReward(report); }

// An unknown class returns false before the stage is touched, leaving the running scene in place.
bool HeadlessGame::open(const std::string& className) {
    auto scene = game_.sceneNamed(className);
    if (!scene) return false;
    engine::Stage& stage = runtime_->stage();
    if (!stage.running()) {
        stage.runFirst(std::move(scene));
    } else {
        stage.replace(std::move(scene));
        // The change would wait for the next frame; apply it now without
        // advancing time, so `open X` then `dump` shows X at the same moment.
        stage.frame(runtime_->frameNumber(), 0);
    }
    return true;
}

bool HeadlessGame::passGate() { return gatedUrls_->settle(true); }
bool HeadlessGame::failGate() { return gatedUrls_->settle(false); }

std::string HeadlessGame::sceneClass() const {
    engine::Scene* s = runtime_->stage().running();
    return s ? s->className() : "";
}

engine::Node* HeadlessGame::node(const std::string& name) const {
    engine::Scene* s = runtime_->stage().running();
    return s ? s->findByName(name) : nullptr;
}

// Type-specific fields are filled by casts, and those that don't apply keep their NodeState
// defaults.
session::NodeState HeadlessGame::describe(const engine::Node& n) {
    session::NodeState d;
    d.name = n.name();
    d.x = n.position().x;
    d.y = n.position().y;
    d.z = n.zOrder();
    d.scaleX = n.scaleX();
    d.scaleY = n.scaleY();
    d.rotation = n.rotation();
    d.visible = n.visible();
    d.opacity = n.opacity();
    d.flipX = n.flipX();
    d.width = n.contentSize().width;
    d.height = n.contentSize().height;
    if (auto* s = dynamic_cast<const engine::Sprite*>(&n)) d.image = s->image();
    if (auto* m = dynamic_cast<const engine::MenuItem*>(&n)) d.image = m->normalImage();
    if (auto* b = dynamic_cast<const engine::ProgressBar*>(&n)) {
        d.image = b->image();
        d.percent = b->percent();
    }
    if (auto* t = dynamic_cast<const engine::TextLabel*>(&n)) d.text = t->text();
    if (auto* p = dynamic_cast<const engine::ParticleSystem*>(&n)) d.emitting = p->emitting();
    d.actions = n.runningActions();
    return d;
}

session::SessionState HeadlessGame::dump() { return session::dumpSession(*runtime_, *store_, log_, exitStatus_); }

}  // namespace headless
