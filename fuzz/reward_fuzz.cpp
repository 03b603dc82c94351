// libFuzzer target for the reward report handler. Each input gets a fresh
// headless game with the reward-video scene pushed over an empty scene, then
// is read as a list of steps: deliver a report built from the bytes (any
// nesting of maps, texts, numbers and booleans), deliver a watched-video
// report, or let frames pass. After every step: the pending credit "COINS" is
// 0 or 100 (never added up), only a map report writes the store, a watched one
// sends "showSlot3" once, and the scene below is never popped.
// Until the reward-video scene exists in the build, every input is skipped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "platform/headless/headless_game.h"
#include "shell/game_link.h"
#include "shell/scene_registry.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// Reads bytes off the front of the input; past the end it reads zeros.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool empty() const { return data_.empty(); }
    std::uint8_t byte() {
        if (data_.empty()) return 0;
        auto b = static_cast<std::uint8_t>(data_[0]);
        data_.remove_prefix(1);
        return b;
    }
    template <class T>
    T number() {
        T v{};
        std::size_t n = std::min(sizeof v, data_.size());
        std::memcpy(&v, data_.data(), n);
        data_.remove_prefix(n);
        return v;
    }
    // A text: two length bytes name the report's own words, others take that
    // many bytes (up to 31).
    std::string text() {
        std::uint8_t length = byte();
        if (length == 0xFE) return "test_response";
        if (length == 0xFF) return "video_watched";
        std::string_view t = data_.substr(0, length % 32);
        data_.remove_prefix(t.size());
        return std::string(t);
    }

private:
    std::string_view data_;
};

engine::Value valueFrom(Bytes& in, int depth) {
    switch (in.byte() % 6) {
    case 1: return engine::Value((in.byte() & 1) != 0);
    case 2: return engine::Value(in.number<std::int32_t>());
    case 3: return engine::Value(in.number<double>());
    case 4: return engine::Value(in.text());
    case 5: {
        engine::ValueMap map;
        if (depth < 6) {
            for (int n = in.byte() % 8; n > 0 && !in.empty(); --n) {
                std::string key = in.text();
                map[key] = valueFrom(in, depth + 1);
            }
        }
        return engine::Value(std::move(map));
    }
    default: return engine::Value();
    }
}

bool isWatched(const engine::Value& report) {
    if (!report.isMap()) return false;
    auto entry = report.asMap().find("test_response");
    return entry != report.asMap().end() && entry->second.asString() == "video_watched";
}

constexpr int kSelfPopFrames = 30 + 2;  // the scene's 0.5 s, plus the frames a pop takes to apply

struct Run {
    headless::HeadlessGame& game;
    engine::Scene* below;
    int framesSincePush = 0;
    bool popRequested = false;

    bool rewardRunning() {
        engine::Stage& stage = game.runtime().stage();
        return stage.running() && std::strcmp(stage.running()->className(), "Reward_Video") == 0;
    }

    void checkStage() {
        engine::Stage& stage = game.runtime().stage();
        check(!stage.ended());
        check(!stage.stack().empty() && stage.stack().front() == below);
        if (framesSincePush >= kSelfPopFrames) check(stage.stack().size() == 1);
    }

    void deliver(const engine::Value& report) {
        engine::KeyValueStore& store = game.store();
        const int coins = store.getInt("COINS", -1);
        const int watchedFlag = store.getInt("Video_Watched", -1);
        const bool running = rewardRunning();
        const std::size_t words = game.bridgeWords().size();

        const bool delivered = deliverRewardReport(report);

        check(delivered == running);
        const bool acted = delivered && report.isMap();
        const bool watched = acted && isWatched(report);
        check(store.getInt("COINS", -1) == (watched ? 100 : coins));
        check(store.getInt("Video_Watched", -1) == (acted ? int(watched) : watchedFlag));
        check(game.bridgeWords().size() == words + (watched ? 1 : 0));
        if (watched) check(game.bridgeWords().back() == "showSlot3");
        popRequested = popRequested || acted;
        checkStage();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.frames(1);
            ++framesSincePush;
            if (popRequested) check(!rewardRunning());
            checkStage();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool sceneExists = [] {
        bool exists = createSceneByName("Reward_Video") != nullptr;
        if (!exists) std::fprintf(stderr, "reward_fuzz: SKIPPED: no Reward_Video scene in this build\n");
        return exists;
    }();
    if (!sceneExists) return 0;

    headless::HeadlessGame::Options options;
    options.launch = false;
    headless::HeadlessGame game(whiskerbayGame(), options);
    Bytes in(std::string_view(reinterpret_cast<const char*>(data), size));
    // The credit left by an earlier video, if any.
    game.store().setInt("COINS", in.byte() & 1 ? 100 : 0);

    engine::Stage& stage = game.runtime().stage();
    auto below = std::make_unique<engine::Scene>();
    Run run{game, below.get()};
    stage.runFirst(std::move(below));
    stage.push(createSceneByName("Reward_Video"));
    game.frames(1);
    check(run.rewardRunning());

    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.byte() % 4) {
        case 0: {
            engine::Value report = valueFrom(in, 0);
            run.deliver(report);
            break;
        }
        case 1: run.deliver(engine::Value(engine::ValueMap{{"test_response", "video_watched"}})); break;
        case 2: run.frames(1); break;
        default: run.frames(10); break;
        }
    }
    return 0;
}
