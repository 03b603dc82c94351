// libFuzzer target for the simulator's script lines, run on one headless game
// per process that is brought back to a blank state before every input (fresh
// store, random seed, logs and an empty running scene). Every line of the input
// goes through runLine, bad ones included: a refused line must say why, and
// every line the simulator writes must be well-formed JSON. Inputs asking for
// more than a short stretch of game time are skipped to keep runs fast; long
// waits are the unit tests' business.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "platform/headless/simulator.h"
#include "platform/store/memory_store.h"
#include "shell/game_link.h"
#include "shell/music_state.h"

namespace {

constexpr double kMaxFramesPerInput = 120;

void check(bool holds) {
    if (!holds) std::abort();
}

// Frames the line's wait or frames command asks for (0 for other lines and
// for numbers the simulator refuses anyway).
double framesAskedFor(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::istringstream words{std::string(line)};
    std::string command, amount;
    words >> command >> amount;
    double n = 0;
    if (command == "wait" || command == "frames") {
        std::from_chars(amount.data(), amount.data() + amount.size(), n);
        if (command == "wait") n *= 60;
    }
    return n > 0 ? n : 0;
}

struct Fixture {
    store::MemoryStore saves;
    std::unique_ptr<headless::HeadlessGame> game;

    // A game as just started: nothing stored, nothing logged, an empty scene.
    headless::HeadlessGame& blank() {
        saves = store::MemoryStore();
        if (!game || game->exitStatus()) {
            headless::HeadlessGame::Options options;
            options.launch = false;
            options.store = &saves;
            game.reset();
            game = std::make_unique<headless::HeadlessGame>(whiskerbayGame(), options);
        }
        engine::seedGameRandom(1);
        setMusicState(1);
        game->runtime().startLoop();
        game->audio().music.reset();
        game->ads().ready.clear();
        game->ads().cacheMakesAvailable = false;
        // Pending scene changes and a running transition end with this
        // replacement; then the stack holds nothing but the empty scene.
        engine::Stage& stage = game->runtime().stage();
        stage.replace(std::make_unique<engine::Scene>());
        stage.frame(game->runtime().frameNumber(), 0);
        stage.runFirst(std::make_unique<engine::Scene>());
        game->dump();
        return *game;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    double frames = 0;
    for (std::size_t start = 0; start <= script.size();) {
        std::size_t end = std::min(script.find('\n', start), script.size());
        frames += framesAskedFor(script.substr(start, end - start));
        start = end + 1;
    }
    if (frames > kMaxFramesPerInput) return 0;

    static Fixture fixture;
    headless::HeadlessGame& game = fixture.blank();
    std::ostringstream out, err;
    headless::Simulator simulator(game, out, err);
    for (std::size_t start = 0; start <= script.size() && !game.exitStatus();) {
        std::size_t end = std::min(script.find('\n', start), script.size());
        std::string error;
        if (!simulator.runLine(std::string(script.substr(start, end - start)), error)) check(!error.empty());
        start = end + 1;
    }
    std::istringstream written(out.str());
    for (std::string line; std::getline(written, line);) check(nlohmann::json::accept(line));
    return 0;
}
