// The rewarded "video": a fish parade with a countdown, run by actions.
#include "platform/sdl/desktop/reward_video.h"

#include <memory>
#include <string>

#include "engine/action.h"
#include "platform/sdl/desktop/card.h"

namespace sdl {
namespace {

std::string countdownText(int secondsLeft) { return "Reward in " + std::to_string(secondsLeft); }

// Fish i swims its row from left to right at its own speed, starting part of
// the way across, and comes round again from the left; it rocks as it swims.
void swim(engine::Node* fish, int i) {
    constexpr float kLeft = -100, kRight = 1200;
    const float speed = 160 + 45.0f * static_cast<float>(i);
    const float y = fish->position().y;
    const float startX = kLeft + static_cast<float>(300 * i % 1300);
    fish->setPosition(startX, y);
    using namespace engine::act;
    fish->run(sequence(moveTo((kRight - startX) / speed, {kRight, y}),
                       forever(sequence(moveTo(0, {kLeft, y}), moveTo((kRight - kLeft) / speed, {kRight, y})))));
    fish->setRotation(6);
    fish->run(forever(sequence(rotateTo(1.05, -6), rotateTo(1.05, 6))));
}

}  // namespace

RewardVideo::RewardVideo(engine::Stage& stage, IsRewardScene isRewardScene, Deliver deliver, engine::CardArt art)
    : stage_(stage), isRewardScene_(std::move(isRewardScene)), deliver_(std::move(deliver)), art_(std::move(art)) {
    stage_.onPushed = [this](engine::Scene& scene) {
        if (isRewardScene_(scene)) start();
    };
}

RewardVideo::~RewardVideo() { stage_.onPushed = nullptr; }

void RewardVideo::start() {
    if (showing_) return;
    Card* card = nullptr;
    auto scene = Card::make(
        art_, art_.video.title, [this] { finish("video_closed"); }, card);
    engine::TextLabel* countdown = card->addLabel(countdownText(kSeconds), 44, {548, 90});
    countdown->setName("countdown");
    engine::Sprite* coin = card->addPicture(art_.video.coin, {548, 460});
    for (int i = 0; i < static_cast<int>(art_.video.fish.size()); ++i)
        swim(card->addPicture(art_.video.fish[i], {0, 170 + 70.0f * static_cast<float>(i)}), i);

    using namespace engine::act;
    coin->run(forever(sequence(scaleTo(0.785, -1, 1), scaleTo(0.785, 1, 1))));
    // The count goes down once a second; at the end the video has been watched.
    auto secondsLeft = std::make_shared<int>(kSeconds);
    countdown->run(sequence(repeat(kSeconds - 1, sequence(wait(1), call([countdown, secondsLeft] {
                                                              countdown->setText(countdownText(--*secondsLeft));
                                                          }))),
                            wait(1), call([this, card] {
                                card->dismiss();
                                finish("video_watched");
                            })));
    showing_ = true;
    stage_.pushOverlay(std::move(scene));
}

void RewardVideo::finish(const char* response) {
    if (!showing_) return;
    showing_ = false;
    deliver_(engine::Value(engine::ValueMap{{"test_response", engine::Value(response)}}));
}

}  // namespace sdl
