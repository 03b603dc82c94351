// The whole game running headless with simulated time: the backend behind the
// simulator and every scene test. Time only moves through wait()/frames(), in
// fixed 1/60 s frames, so every run of the same inputs is identical.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_link.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "platform/session/recording_services.h"
#include "platform/session/session_dump.h"
#include "platform/store/memory_store.h"

namespace headless {

std::filesystem::path defaultAssetDir();

class HeadlessGame {
public:
    struct Options {
        std::filesystem::path assetDir = defaultAssetDir();
        engine::KeyValueStore* store = nullptr;  // null: a fresh in-memory store
        engine::TextMeasurer* text = nullptr;    // null: sizes estimated from the glyph count
        unsigned seed = 1;
        bool launch = true;               // run the start hook and the launch step (the splash)
        bool parentalGate = true;         // links wait for the grown-up gate
        engine::AdPlugin* ads = nullptr;  // null: ads() records what the game asks of them
        // As the platform's services of the same names (a browser page still
        // fetching files); empty: every file is there from the start.
        std::function<bool(const std::string& sceneClass)> sceneFilesArrived;
        std::function<void(bool shown)> showLoading;
    };
    explicit HeadlessGame(engine::GameLink game);
    HeadlessGame(engine::GameLink game, Options options);
    ~HeadlessGame();

    void wait(double seconds);
    void frames(int count);
    void tap(float x, float y);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void back();
    void background();
    void foreground();
    bool reward(const engine::Value& report);
    // Replaces the running scene at once by a new scene of that class.
    bool open(const std::string& className);
    // Passes or fails the parental gate on top of the stage; false when none shows.
    bool passGate();
    bool failGate();
    engine::GuardedUrlOpener& gate() { return *gatedUrls_; }
    // Shows or hides the back button of a platform without a back key.
    void showBackButton(bool on);

    engine::Runtime& runtime() { return *runtime_; }
    engine::KeyValueStore& store() { return *store_; }
    session::RecordingAudio& audio() { return log_.audio; }
    session::RecordingAds& ads() { return log_.ads; }
    session::RecordingUrls& urls() { return log_.urls; }
    const std::vector<std::string>& bridgeWords() const { return log_.bridgeWords; }
    // The running scene's class ("" when none).
    std::string sceneClass() const;
    engine::Node* node(const std::string& name) const;
    std::optional<int> exitStatus() const { return exitStatus_; }

    // The simulator's state line; takes (and clears) the logged calls.
    session::SessionState dump();
    static session::NodeState describe(const engine::Node& node);

private:
    engine::GameLink game_;
    session::CallLog log_;
    std::unique_ptr<engine::GuardedUrlOpener> gatedUrls_;
    store::MemoryStore scratch_;
    engine::KeyValueStore* store_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::optional<int> exitStatus_;
};

}  // namespace headless
