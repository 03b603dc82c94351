// Update cost of N sprites, each running three looping actions (a ping-pong
// move, a repeating full turn and a pulse): time per running action per frame,
// heap allocations per frame once the loops are running, and the heap bytes
// the field holds per sprite (past the last-level cache the cost per action
// is set by memory traffic).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "allocation_counter.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "workloads.h"

namespace {

void UpdateScaling(benchmark::State& state) {
    headless::HeadlessGame::Options options;
    options.launch = false;
    headless::HeadlessGame game(whiskerbayGame(), options);
    const int sprites = static_cast<int>(state.range(0));
    const std::uint64_t bytesBefore = bench::heldBytes();
    bench::openSpriteField(game, sprites, "c_coin.png", true);
    const std::uint64_t fieldBytes = bench::heldBytes() - bytesBefore;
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
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(frames) * actions,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_sprite"] = static_cast<double>(fieldBytes) / sprites;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

BENCHMARK(UpdateScaling)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
