// The rewarded "video": a fish parade with a countdown.
#include "platform/sdl/desktop/reward_video.h"

#include <cmath>
#include <string>

#include "engine/scene.h"

namespace sdl {
RewardVideo::RewardVideo(engine::Stage& stage, CardArt art, IsRewardScene isRewardScene, Deliver deliver)
    : stage_(stage), art_(std::move(art)), isRewardScene_(std::move(isRewardScene)), deliver_(std::move(deliver)) {
    stage_.onPushed = [this](engine::Scene& scene) {
        if (isRewardScene_(scene)) start();
    };
}

RewardVideo::~RewardVideo() { stage_.onPushed = nullptr; }

void RewardVideo::start() {
    if (showing()) return;
    card_ = std::make_unique<Card>(art_, art_.videoTitle);
    countdown_ = card_->addLabel("", 44, {548, 90});
    countdown_->setName("countdown");
    coin_ = card_->addPicture(art_.videoCoin, {548, 460});
    fish_.clear();
    int row = 0;
    for (const std::string& image : art_.videoFish) fish_.push_back(card_->addPicture(image, {0, 170 + 70.0f * row++}));
    played_ = 0;
    advance(0);
}

void RewardVideo::advance(double seconds) {
    if (!card_) return;
    played_ += seconds;
    if (played_ >= kSeconds) return finish("video_watched");
    countdown_->setText("Reward in " + std::to_string(static_cast<int>(std::ceil(kSeconds - played_))));
    auto t = static_cast<float>(played_);
    for (std::size_t i = 0; i < fish_.size(); ++i) {
        // Each fish swims across at its own speed and comes round again.
        float speed = 160 + 45.0f * static_cast<float>(i);
        float x = std::fmod(t * speed + 300.0f * static_cast<float>(i), 1300.0f) - 100;
        engine::Vec2 at = fish_[i]->position();
        fish_[i]->setPosition(x, at.y);
        fish_[i]->setRotation(6 * std::sin(t * 3 + static_cast<float>(i)));
    }
    coin_->setScaleX(std::cos(t * 4));
}

void RewardVideo::tap(engine::Vec2 p) {
    if (card_ && card_->hitsClose(p)) finish("video_closed");
}

void RewardVideo::finish(const char* response) {
    if (!card_) return;
    card_.reset();
    fish_.clear();
    countdown_ = nullptr;
    coin_ = nullptr;
    deliver_(engine::Value(engine::ValueMap{{"test_response", engine::Value(response)}}));
}

}  // namespace sdl
