#include "scenes/preparation/sea.h"

#include "engine/node_building.h"
#include "toolkit/scrolling_strip.h"

namespace {
constexpr engine::Vec2 kWaterLeft{-547, 320}, kWaterRight{1638, 320};
constexpr double kCrossing = 36;  // seconds for one tile to cross from right to left
}  // namespace

Sea Sea::build(engine::Node* layer) {
    for (int i = 1; i <= 2; ++i)
        engine::addSprite(layer, "p1_bg.png", "background" + std::to_string(i), {548, 320}, -1);
    Sea sea{};
    sea.waterFront = engine::addSprite(layer, "p2_water_1.png", "waterFront", {548, 320}, 3);
    sea.waterBack = engine::addSprite(layer, "p2_water_1.png", "waterBack", kWaterRight, 3);
    sea.waterBack->setFlipX(true);

    // The front tile first crosses from the centre (half a crossing).
    scrollStrip(sea.waterFront, sea.waterBack, kWaterLeft.x, kWaterRight.x, kCrossing / 2, kCrossing);
    return sea;
}
