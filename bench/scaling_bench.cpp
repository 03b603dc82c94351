// Update cost of N sprites, each running three looping actions (a ping-pong
// move, a repeating full turn and a pulse): time per running action per frame,
// and heap allocations per frame once the loops are running.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/sprite.h"
#include "platform/headless/headless_game.h"

namespace {

class BenchLayer : public engine::Layer {
public:
    const char* className() const override { return "BenchLayer"; }
};

void populate(engine::Layer* layer, int count) {
    using namespace engine;
    for (int i = 0; i < count; ++i) {
        auto sprite = Sprite::make("c_coin.png");
        sprite->setPosition(static_cast<float>(i % 1000), static_cast<float>(i % 640));
        Sprite* s = layer->addChild(std::move(sprite));
        s->run(act::forever(act::sequence(act::moveBy(1.0 + (i % 7) * 0.1, {200, 0}),
                                          act::moveBy(1.0 + (i % 7) * 0.1, {-200, 0}))));
        s->run(act::forever(act::rotateBy(2.0, 360)));
        s->run(act::forever(act::sequence(act::scaleTo(0.5, 1.2f), act::scaleTo(0.5, 1.0f))));
    }
}

void UpdateScaling(benchmark::State& state) {
    headless::HeadlessGame::Options options;
    options.launch = false;
    headless::HeadlessGame game(options);
    engine::stage().runFirst(engine::makeScene<BenchLayer>());
    const int sprites = static_cast<int>(state.range(0));
    populate(engine::stage().running()->layer(), sprites);
    game.frames(120);  // let every loop go round once

    std::uint64_t allocationsBefore = bench::allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.runtime().frame();
        ++frames;
    }
    std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
    const double actions = 3.0 * sprites;
    state.counters["actions"] = actions;
    state.counters["ns_per_action"] =
        benchmark::Counter(static_cast<double>(frames) * actions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

BENCHMARK(UpdateScaling)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
