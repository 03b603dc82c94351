// The desktop's rewarded-video service. When the game pushes its reward scene,
// it plays a short "video" of our own: an animated
// full-screen card with a countdown and a close button, while the game loop
// waits. Watching to the end reports "video_watched", closing early (button or
// back key) reports "video_closed"; the report reaches the game on the main
// thread while the reward scene runs, then the game goes on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/stage.h"
#include "engine/text_label.h"
#include "engine/value.h"
#include "platform/sdl/desktop/card.h"

namespace sdl {

class RewardVideo final : public Overlay {
public:
    using IsRewardScene = std::function<bool(const engine::Scene&)>;
    using Deliver = std::function<bool(const engine::Value&)>;
    static constexpr double kSeconds = 6.0;

    // Watches `stage` for scenes that `isRewardScene` accepts; reports the
    // outcome through `deliver`.
    RewardVideo(engine::Stage& stage, CardArt art, IsRewardScene isRewardScene, Deliver deliver);
    ~RewardVideo() override;
    RewardVideo(const RewardVideo&) = delete;
    RewardVideo& operator=(const RewardVideo&) = delete;

    bool showing() const override { return card_ != nullptr; }
    void advance(double seconds) override;
    void tap(engine::Vec2 p) override;
    void back() override { finish("video_closed"); }
    const engine::Node* picture() const override { return card_ ? &card_->root() : nullptr; }
    double remaining() const { return kSeconds - played_; }

private:
    void start();
    void finish(const char* response);

    engine::Stage& stage_;
    CardArt art_;
    IsRewardScene isRewardScene_;
    Deliver deliver_;
    std::unique_ptr<Card> card_;
    engine::TextLabel* countdown_ = nullptr;
    std::vector<engine::Node*> fish_;
    engine::Node* coin_ = nullptr;
    double played_ = 0;
};

}  // namespace sdl
