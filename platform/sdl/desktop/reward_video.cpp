// The rewarded "video": a fish parade on a television's screen, with a
// progress ring counting the seconds down, run by actions.
#include "platform/sdl/desktop/reward_video.h"

#include <memory>
#include <string>

#include "engine/action.h"
#include "platform/sdl/desktop/card.h"

namespace sdl {
namespace {

// Where the video's parts play, on the set's screen (the set hides the rest).
constexpr engine::Vec2 kRingAt{838, 458};
constexpr engine::Vec2 kCoinAt{548, 460};
constexpr float kCoinScale = 1.8f;
constexpr float kFirstRowY = 176, kRowSpacing = 62;
constexpr int kRingSteps = 12;  // the ring's steps, each turned this fraction of a full turn from the last

// Fish i swims its row from right to left at its own speed, starting part of
// the way across, and comes round again from the right; it rocks as it swims.
// Where it is outside the screen the set covers it.
void swim(engine::Node* fish, int i) {
    constexpr float kLeft = -100, kRight = 1200;
    const float speed = 160 + 45.0f * static_cast<float>(i);
    const float y = fish->position().y;
    const float startX = kRight - static_cast<float>(300 * i % 1300);
    fish->setPosition(startX, y);
    using namespace engine::act;
    fish->run(sequence(moveTo((startX - kLeft) / speed, {kLeft, y}),
                       forever(sequence(moveTo(0, {kRight, y}), moveTo((kRight - kLeft) / speed, {kLeft, y})))));
    fish->setRotation(6);
    fish->run(forever(sequence(rotateTo(1.05, -6), rotateTo(1.05, 6))));
}

// The ring fills clockwise from the top over the whole video, each step
// fading in over its share of the time.
void fillRing(Card& card, const std::string& step) {
    const double stepSeconds = static_cast<double>(RewardVideo::kSeconds) / kRingSteps;
    for (int k = 0; k < kRingSteps; ++k) {
        engine::Sprite* piece = card.addPicture(step, kRingAt, 3);
        piece->setName("ringSteps[" + std::to_string(k) + "]");
        piece->setRotation(360.0f * static_cast<float>(k) / kRingSteps);
        piece->setOpacity(0);
        using namespace engine::act;
        piece->run(sequence(wait(stepSeconds * k), fadeIn(stepSeconds)));
    }
}

}  // namespace

RewardVideo::RewardVideo(engine::Stage& stage, IsRewardScene isRewardScene, Deliver deliver, CardArt art)
    : stage_(stage), isRewardScene_(std::move(isRewardScene)), deliver_(std::move(deliver)), art_(std::move(art)) {
    stage_.onPushed = [this](engine::Scene& scene) {
        if (isRewardScene_(scene)) start();
    };
}

RewardVideo::~RewardVideo() { stage_.onPushed = nullptr; }

void RewardVideo::start() {
    if (showing_) return;
    Card* card = nullptr;
    const CardArt::Video& video = art_.video;
    auto scene = Card::make(
        art_, video.screen, video.title, [this] { finish("video_closed"); }, card);
    card->addFullScreen(video.set, 3);
    for (int i = 0; i < static_cast<int>(video.fish.size()); ++i)
        swim(card->addPicture(video.fish[i], {0, kFirstRowY + kRowSpacing * static_cast<float>(i)}), i);
    engine::Sprite* coin = card->addPicture(video.coin, kCoinAt, 2);
    coin->setScale(kCoinScale);
    card->addPicture(video.ring, kRingAt, 3);
    fillRing(*card, video.ringStep);
    engine::TextLabel* countdown = card->addLabel(std::to_string(kSeconds), 44, kRingAt);
    countdown->setName("countdown");

    using namespace engine::act;
    coin->run(forever(sequence(scaleTo(0.785, -kCoinScale, kCoinScale), scaleTo(0.785, kCoinScale, kCoinScale))));
    // The count goes down once a second; at the end the video has been watched.
    auto secondsLeft = std::make_shared<int>(kSeconds);
    countdown->run(sequence(repeat(kSeconds - 1, sequence(wait(1), call([countdown, secondsLeft] {
                                                              countdown->setText(std::to_string(--*secondsLeft));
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
