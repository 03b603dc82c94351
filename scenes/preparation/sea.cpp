#include "scenes/preparation/sea.h"

#include "toolkit/scrolling_strip.h"

namespace {
constexpr engine::Vec2 kWaterLeft{-547, 320}, kWaterRight{1638, 320};
constexpr double kCrossing = 36;  // seconds for one tile to cross from right to left
}  // namespace

Sea Sea::build(engine::Node* layer) {
    for (int i = 1; i <= 2; ++i) {
        auto backdrop = engine::Sprite::make("p1_bg.png");
        backdrop->setName("background" + std::to_string(i));
        backdrop->setPosition(548, 320);
        layer->addChild(std::move(backdrop), -1);
    }
    Sea sea{};
    auto front = engine::Sprite::make("p2_water_1.png");
    front->setName("waterFront");
    front->setPosition(548, 320);
    sea.waterFront = layer->addChild(std::move(front), 3);
    auto back = engine::Sprite::make("p2_water_1.png");
    back->setName("waterBack");
    back->setPosition(kWaterRight);
    back->setFlipX(true);
    sea.waterBack = layer->addChild(std::move(back), 3);

    // The front tile first crosses from the centre (half a crossing).
    scrollStrip(sea.waterFront, sea.waterBack, kWaterLeft.x, kWaterRight.x, kCrossing / 2, kCrossing);
    return sea;
}
