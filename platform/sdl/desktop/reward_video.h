// The desktop's rewarded-video service. When the game pushes its reward scene,
// it plays a short "video" of our own: a full-screen card over the paused game
// (a stage overlay): a television showing a fish parade, a progress ring
// counting the seconds down, and a close button.
// Watching to the end reports "video_watched", closing early (button or back
// key) reports "video_closed"; the report reaches the game on the main thread
// while the reward scene is the game's running scene, then the game goes on.
#pragma once

#include <functional>

#include "engine/stage.h"
#include "engine/value.h"
#include "platform/sdl/desktop/card_art.h"

namespace sdl {

class RewardVideo final {
public:
    using IsRewardScene = std::function<bool(const engine::Scene&)>;
    using Deliver = std::function<bool(const engine::Value&)>;
    static constexpr int kSeconds = 6;

    // Watches `stage` for scenes that `isRewardScene` accepts; reports the
    // outcome through `deliver`.
    RewardVideo(engine::Stage& stage, IsRewardScene isRewardScene, Deliver deliver, CardArt art);
    ~RewardVideo();
    RewardVideo(const RewardVideo&) = delete;
    RewardVideo& operator=(const RewardVideo&) = delete;

    // Whether the video is on the screen or about to be.
    bool showing() const { return showing_; }

private:
    void start();
    void finish(const char* response);

    engine::Stage& stage_;
    IsRewardScene isRewardScene_;
    Deliver deliver_;
    CardArt art_;
    bool showing_ = false;
};

}  // namespace sdl
