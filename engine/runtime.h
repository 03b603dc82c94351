// The engine instance: the stage, the texture cache, the platform's services,
// the design area, the fixed-step frame loop and input entry points. A platform
// creates one Runtime with the design size the game asks for, then drives
// frame() at 60 Hz and feeds it input. Game code reaches it through the free
// functions at the bottom.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/particle_definitions.h"
#include "engine/screen_fit.h"
#include "engine/services.h"
#include "engine/stage.h"
#include "engine/texture.h"

namespace engine {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

class Runtime {
public:
    // `design`: the size of the design area in design units, which platforms
    // stretch over their whole window in x and y independently.
    Runtime(Services services, std::filesystem::path assetDir, Size design);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; exactly one exists while the game runs.
    static Runtime& current();
    static bool exists();

    Stage& stage() { return stage_; }
    TextureCache& textures() { return textures_; }
    ParticleDefinitions& particleDefinitions() { return particleDefinitions_; }
    const Services& services() const { return services_; }
    Size designSize() const { return design_; }
    // Where the platform last put the design area on its screen (until it
    // says, the design on a screen of its own size).
    const ScreenFit& screenFit() const { return screenFit_; }
    void setScreenFit(const ScreenFit& fit) { screenFit_ = fit; }

    // One fixed 1/60 s step, when the loop runs; does nothing while it is stopped.
    void frame();
    std::uint64_t frameNumber() const { return frameNumber_; }
    // The frames in which the game ran: all but those an overlay took.
    std::uint64_t gameFrames() const { return gameFrames_; }
    // Game time: the frames the game ran times 1/60 s.
    double time() const { return gameFrames_ * kFrameSeconds; }
    // The frame loop (stopped while the app is in the background).
    void stopLoop() { loopRunning_ = false; }
    void startLoop() { loopRunning_ = true; }
    bool loopRunning() const { return loopRunning_; }
    // Ends the engine and leaves the process with `status` through the platform.
    void exitProcess(int status);
    void setStatisticsShown(bool on) { statisticsShown_ = on; }
    bool statisticsShown() const { return statisticsShown_; }

    // Input in design coordinates; dropped during a transition.
    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    void keyReleased(Key key);
    // Forgets a claimed touch whose node is going away.
    void nodeDestroyed(const Node* node);

private:
    Services services_;
    std::unique_ptr<KeyValueStore> scratchStore_;  // the store when the platform gave none
    Size design_;
    ScreenFit screenFit_;
    TextureCache textures_;
    ParticleDefinitions particleDefinitions_;
    Stage stage_;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t gameFrames_ = 0;
    bool loopRunning_ = true;
    bool statisticsShown_ = false;
    bool acceptsInput() const;
    // Offers a touch going down to `scene`'s handlers; true when one claimed it.
    bool offerTouch(Scene& scene, Vec2 p);
    // The scene that claimed the touch is still the one in front (or the chrome).
    bool touchStillOwned() const;
    std::vector<Node*> touchOwners_;
    Scene* touchScene_ = nullptr;
};

Runtime& runtime();
Stage& stage();
// The live runtime's design size; zero when there is no runtime.
Size designSize();
// The platform's services; without a runtime, or when the platform gave none,
// audio is silent and the store keeps its values in memory.
AudioService& audio();
KeyValueStore& store();

}  // namespace engine
