// Update cost of one frame of every scene of the game, taken mid-play, and the
// speed of the headless simulator over a whole level. Each scene is opened the
// way the simulator opens it, played into a busy moment (untimed), then a
// window of frames is timed; the staging is repeated for as long as the
// benchmark runs, so every timed frame shows the same moment of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/node.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "workloads.h"

namespace {

using Game = headless::HeadlessGame;
// Plays a freshly opened scene into the moment to be timed; false if it could not.
using Staging = std::function<bool(Game&)>;

headless::HeadlessGame::Options noLaunch() {
    Game::Options o;
    o.launch = false;
    return o;
}

bool playFor(Game& game, double seconds) {
    game.wait(seconds);
    return true;
}

// Times `window` frames at a time of the scene `className`, each window after a
// fresh staging.
void SceneUpdate(benchmark::State& state, const char* className, Staging stage, int window) {
    Game game(whiskerbayGame(), noLaunch());
    // The headless platform's log of the sounds played is emptied untimed (its
    // room kept): it is the platform's, no part of the scene's frame.
    auto restage = [&] {
        game.audio().sounds.clear();
        return game.open(className) && stage(game);
    };
    // One window played untimed first: the engine's block pool then holds what
    // the scene's actions take, as in any scene that has run for a moment.
    if (!restage() || (game.frames(window), !restage())) {
        state.SkipWithError((std::string(className) + " could not be opened and staged").c_str());
        return;
    }
    int framesLeft = window;
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            if (!restage()) {
                state.SkipWithError("staging failed");
                break;
            }
            framesLeft = window;
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::allocationCount();
        game.runtime().frame();
        allocations += bench::allocationCount() - before;
        --framesLeft;
        ++frames;
    }
    state.counters["nodes"] = static_cast<double>(game.runtime().stage().running()->subtreeSize());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

const Staging kSettled = [](Game& g) { return playFor(g, 3); };

BENCHMARK_CAPTURE(SceneUpdate, Home, "Home", kSettled, 600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneUpdate, Boat, "Play1", kSettled, 600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneUpdate, Rod, "Play1a", kSettled, 600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneUpdate, Hook, "Play1b", kSettled, 600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneUpdate, LevelMap, "Selection1", kSettled, 600)->Unit(benchmark::kMicrosecond);
// Two seconds after the catch: the fish is between the rod tip and the cat.
BENCHMARK_CAPTURE(SceneUpdate, LevelCatch, "Play2", Staging(bench::catchReelingIn), 120)->Unit(benchmark::kMicrosecond);

// The frame that builds a scene, in a game that has not shown it before (as on
// a scene change): the scene's nodes, its pictures' sizes and layouts read from
// their files the first time, its entry into the stage.
void SceneBuild(benchmark::State& state, const char* className) {
    std::unique_ptr<Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();  // the last one goes untimed
        game = std::make_unique<Game>(whiskerbayGame(), noLaunch());
        state.ResumeTiming();
        if (!game->open(className)) {
            state.SkipWithError((std::string(className) + " could not be opened").c_str());
            return;
        }
    }
}

BENCHMARK_CAPTURE(SceneBuild, Home, "Home")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneBuild, Boat, "Play1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneBuild, Rod, "Play1a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneBuild, LevelMap, "Selection1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneBuild, Level1, "Play2")->Unit(benchmark::kMicrosecond);

// Simulated seconds per wall second over a whole level 1: built, a cast every
// 4 s, played until the clock has run out (50 s) and the popup is up.
void SimulatorLevel(benchmark::State& state) {
    Game game(whiskerbayGame(), noLaunch());
    constexpr double kLevelSeconds = 52;
    for (auto _ : state) {
        if (!game.open("Play2")) {
            state.SkipWithError("Play2 is not in this build");
            return;
        }
        for (double t = 0; t < kLevelSeconds; t += 4) {
            game.tap(300 + static_cast<float>(t) * 10, 200);
            game.wait(4);
        }
    }
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(kLevelSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(SimulatorLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
