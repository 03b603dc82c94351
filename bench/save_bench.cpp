// The frame of a level in which a catch pays its coins, and so saves the game,
// with the save written on the frame's own thread (as before) and on the
// store's writer thread (as the desktop does). The save file lives on the disk
// of the folder the benchmark runs in (a fresh folder made there and removed),
// so the first row pays the writes and fsyncs in the frame and the second
// shows what is left of the frame when the disk is someone else's job.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/headless_game.h"
#include "platform/store/durable_store.h"
#include "shell/game_link.h"
#include "workloads.h"

namespace {

using store::DurableStore;

// A folder of the benchmark's own in the working directory, gone afterwards.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::current_path() / "wbbench-save-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void CatchFrameSave(benchmark::State& state, DurableStore::Writing writing) {
    SaveFolder folder;
    DurableStore saves((folder.path() / "store").string(), store::FileOps::posix(), writing);
    if (folder.path().empty() || !saves.load().usable()) {
        state.SkipWithError("no folder for the save here");
        return;
    }
    headless::HeadlessGame::Options options;
    options.launch = false;
    options.store = &saves;
    headless::HeadlessGame game(whiskerbayGame(), options);
    for (auto _ : state) {
        // Everything up to the catch is staged; only the frame that pays is timed.
        if (!game.open("Play2") || !bench::castAtAFish(game)) {
            state.SkipWithError("no catch came");
            return;
        }
        const int coins = saves.getInt("coin");
        double seconds = 0;
        for (int frame = 0; frame < 120 && saves.getInt("coin") == coins; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.runtime().frame();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (saves.getInt("coin") == coins) {
            state.SkipWithError("no catch came");
            return;
        }
        state.SetIterationTime(seconds);
        saves.flush();  // the writer's work stays out of the next catch
    }
}

BENCHMARK_CAPTURE(CatchFrameSave, OnTheFrameThread, DurableStore::Writing::OnTheCaller)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CatchFrameSave, OnTheWriterThread, DurableStore::Writing::OnAWriterThread)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
