// Deterministic stand-ins for every platform service: they do nothing real and
// remember each call, so tests and the simulator can see what the game asked for.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services.h"

namespace headless {

class RecordingAudio final : public engine::AudioService {
public:
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { music.reset(); }
    void playEffect(const std::string& file) override { sounds.push_back(file); }
    void stopAllEffects() override { sounds.push_back("<stop all>"); }

    std::optional<std::string> music;  // the looping background music, if any
    std::vector<std::string> sounds;   // effects since last taken
};

class RecordingUrls final : public engine::UrlOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// An ad plug-in with no network: a placement becomes available once cached when
// `cacheMakesAvailable` is set (off by default, so nothing is ever ready).
class RecordingAds final : public engine::AdPlugin {
public:
    void initialise() override { calls.push_back("initialise"); }
    void cache(const std::string& p) override;
    bool isAvailable(const std::string& p) override;
    void show(const std::string& p) override { calls.push_back("show:" + p); }

    bool cacheMakesAvailable = false;
    std::set<std::string> ready;
    std::vector<std::string> calls;
};

}  // namespace headless
