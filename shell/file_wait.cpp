/*
 * Runs a scene change at once or parks it in an overlay that polls the platform each frame. The
 * pointer `waiting` is the shared state: it is set while an overlay holds a change, so a later
 * request that must wait reuses that overlay. The overlay clears the pointer before it runs its
 * change.
 */
#include "shell/file_wait.h"

#include "engine/layer.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

bool filesArrived(const std::string& sceneClass) {
    const auto& arrived = engine::runtime().services().sceneFilesArrived;
    // A platform that sets no such hook counts as having every file, so changes there never wait.
    return !arrived || arrived(sceneClass);
}

void showLoading(bool shown) {
    if (const auto& show = engine::runtime().services().showLoading) show(shown);
}

class FileWait;
FileWait* waiting = nullptr;  // the overlay holding a change, if any

// The overlay that holds a change: it draws nothing (the platform's loading
// screen covers the game) and looks every frame whether the files are in.
class FileWait : public engine::Layer {
public:
    FileWait(std::string sceneClass, std::function<void()> change)
        : sceneClass_(std::move(sceneClass)), change_(std::move(change)) {}
    ~FileWait() override {
        if (waiting == this) waiting = nullptr;
    }
    const char* className() const override { return "FileWait"; }

    bool build() override {
        if (!Layer::build()) return false;
        schedule(0, [this](float) { lookForFiles(); });
        return true;
    }

    // The earlier change is dropped without being run; the overlay and the loading screen stay up
    // for the new one.
    void holdInstead(std::string sceneClass, std::function<void()> change) {
        sceneClass_ = std::move(sceneClass);
        change_ = std::move(change);
    }

private:
    void lookForFiles() {
        if (!filesArrived(sceneClass_)) return;
        unscheduleAll();
        // Cleared before the change runs, since the change may itself ask to wait and must then
        // get a new overlay, not this one on its way out.
        waiting = nullptr;
        showLoading(false);
        engine::stage().popOverlay();
        std::function<void()> change = std::move(change_);
        change();
    }

    std::string sceneClass_;
    std::function<void()> change_;
};

}  // namespace

void whenSceneFilesArrive(const std::string& sceneClass, std::function<void()> change) {
    if (filesArrived(sceneClass)) {
        change();
        return;
    }
    if (waiting) {
        waiting->holdInstead(sceneClass, std::move(change));
        return;
    }
    auto scene = engine::makeScene<FileWait>(sceneClass, std::move(change));
    // Taken before the scene is moved to the stage, which leaves `scene` null.
    waiting = static_cast<FileWait*>(scene->layer());
    showLoading(true);
    engine::stage().pushOverlay(std::move(scene));
}
