// Writes a desktop session as a simulator script (`whiskerbay --record FILE`):
// the seed, whether the gate and the house ads are on, the store's starting
// values, then every touch, back key, background, foreground and reward report
// at the frame it reached the game, and at the end a `dump` followed by the
// session's own last state line as a comment. `./game sim FILE` replays it
// frame for frame and prints that same line. Every line is flushed as it is
// written, so a crash still leaves a script that replays up to that moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/geometry.h"
#include "engine/runtime.h"
#include "engine/services.h"
#include "platform/session/recording_services.h"

namespace session {

class SessionRecorder {
public:
    // The comment that carries the session's last state line.
    static constexpr const char* kEndedWith = "# the session ended with: ";

    // `lost` is told once, when a line could not be written.
    explicit SessionRecorder(std::ostream& out, std::function<void()> lost = {}) : out_(out), lost_(std::move(lost)) {}

    void begin(unsigned seed, bool parentalGate, bool houseAds, const engine::KeyValueStore& store);
    // A command ("down X Y", "back", "reward video_watched", ...) that reached
    // the game when `frame` frames had run.
    void input(std::uint64_t frame, const std::string& command);
    void touch(std::uint64_t frame, const char* phase, engine::Vec2 p);
    void end(std::uint64_t frame, const std::string& lastDump);
    // False once a line could not be written (the disk is full, say).
    bool ok() const { return !lostLine_; }

private:
    void line(const std::string& text);

    std::ostream& out_;
    std::function<void()> lost_;
    bool lostLine_ = false;
    std::uint64_t frame_ = 0;
};

// The desktop's --record as a whole: the script file, and the simulator's
// recording stand-ins put in front of the real services, so the session's
// last state line is made by the same code as the simulator's `dump`. The
// file is only ever a regular one (a FIFO would hold the game until something
// reads it, a device would swallow the session); a line that cannot be
// written is reported on standard error at once.
class SessionRecording {
public:
    explicit SessionRecording(const std::filesystem::path& file);
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // Empty when the file is open; else why it was not opened.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }
    // Every line so far reached the file.
    bool complete() const { return script_.ok(); }
    // Records every call the game makes on these services (and every bridge
    // word) and hands it on to the service that was there.
    void wrap(engine::Services& services);
    SessionRecorder& script() { return script_; }
    void end(engine::Runtime& runtime, engine::KeyValueStore& store, std::optional<int> exitStatus);

private:
    std::filesystem::path path_;
    std::string problem_;
    std::ofstream file_;
    SessionRecorder script_;
    CallLog log_;
    bool ended_ = false;
};

}  // namespace session
