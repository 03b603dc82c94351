// Deterministic stand-ins for every platform service: they remember each call,
// so tests and the simulator can see what the game asked for. Given a real
// service to hand each call on to (`forward`), they record a real session the
// same way (the desktop's --record).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services.h"

namespace session {

class RecordingAudio final : public engine::AudioService {
public:
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;

    engine::AudioService* forward = nullptr;

    std::optional<std::string> music;  // the looping background music, if any
    std::vector<std::string> sounds;   // effects since last taken
};

class RecordingUrls final : public engine::UrlOpener {
public:
    void open(const std::string& url) override;
    engine::UrlOpener* forward = nullptr;
    std::vector<std::string> opened;
};

// An ad plug-in with no network: a placement becomes available once cached when
// `cacheMakesAvailable` is set (off by default, so nothing is ever ready).
// Forwarding, the real plug-in answers whether a placement is available.
class RecordingAds final : public engine::AdPlugin {
public:
    void initialise() override;
    void cache(const std::string& p) override;
    bool isAvailable(const std::string& p) override;
    void show(const std::string& p) override;

    engine::AdPlugin* forward = nullptr;

    bool cacheMakesAvailable = false;
    std::set<std::string> ready;
    std::vector<std::string> calls;
};

// What the game asked of the platform since the log was last taken (and the
// music playing): the calls half of the simulator's dump.
struct CallLog {
    RecordingAudio audio;
    RecordingUrls urls;
    RecordingAds ads;
    std::vector<std::string> bridgeWords;
};

}  // namespace session
