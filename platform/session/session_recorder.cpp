/*
 * Turns a session into script lines. SessionRecorder writes the text and counts frames, while
 * SessionRecording owns the file and the log that stands in front of the real services. Call begin
 * first, then the inputs in frame order, then end once, which drains the log into the closing
 * comment.
 */
#include "platform/session/session_recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/number_text.h"
#include "platform/session/session_dump.h"
#include "platform/store/file_ops.h"
#include "platform/store/path_safety.h"

namespace session {

// After the first failed write nothing more is written, so the script stops at a gap instead of
// going on past it.
void SessionRecorder::line(const std::string& text) {
    if (lostLine_) return;  // the script is already short of a line, and that was said
    out_ << text << '\n';
    out_.flush();
    if (out_) return;
    lostLine_ = true;
    if (lost_) lost_();
}

void SessionRecorder::begin(unsigned seed, bool parentalGate, bool houseAds, const engine::KeyValueStore& store) {
    line("# A Whisker Bay session recorded by whiskerbay --record; replay it with ./game sim FILE");
    line("seed " + std::to_string(seed));
    if (!parentalGate) line("gate off");
    if (houseAds) line("ads on");
    for (const auto& [key, value] : store.intValues()) line("set " + key + " " + std::to_string(value));
    for (const auto& [key, value] : store.boolValues()) line("setbool " + key + " " + (value ? "1" : "0"));
}

// Scripts hold frame differences: after an input at frame 10, one at frame 15 writes "frames 5"
// first, and another at 15 writes only its command.
void SessionRecorder::input(std::uint64_t frame, const std::string& command) {
    if (frame > frame_) line("frames " + std::to_string(frame - frame_));
    frame_ = frame;
    line(command);
}

void SessionRecorder::touch(std::uint64_t frame, const char* phase, engine::Vec2 p) {
    input(frame, std::string(phase) + " " + engine::shortestText(p.x) + " " + engine::shortestText(p.y));
}

// Goes through input so that the frames since the last command are run before the dump.
void SessionRecorder::end(std::uint64_t frame, const std::string& lastDump) {
    input(frame, "dump");
    line(kEndedWith + lastDump);
}

// The member order matters: problem_ is settled before anything is opened, and script_ keeps a
// reference to file_, which must already be constructed.
SessionRecording::SessionRecording(const std::filesystem::path& file)
    : path_(file), problem_(store::refusalToWrite(store::FileOps::posix(), file.string())), script_(file_, [this] {
          std::fprintf(stderr, "whiskerbay: the recording %s could not be written (is the disk full?); it ends here\n",
                       path_.string().c_str());
      }) {
    if (!problem_.empty()) return;
    file_.open(file, std::ios::trunc);
    if (!file_.is_open()) problem_ = std::strerror(errno);
}

// The real services are saved before their pointers are replaced; the other way round, each
// recorder would forward to itself. The services then point into this object, so it must outlive
// their use.
void SessionRecording::wrap(engine::Services& services) {
    log_.audio.forward = services.audio;
    log_.urls.forward = services.urls;
    log_.ads.forward = services.ads;
    services.audio = &log_.audio;
    services.urls = &log_.urls;
    services.ads = &log_.ads;
    services.messageSent = [this, earlier = services.messageSent](const std::string& word) {
        log_.bridgeWords.push_back(word);
        if (earlier) earlier(word);
    };
}

void SessionRecording::end(engine::Runtime& runtime, engine::KeyValueStore& store, std::optional<int> exitStatus) {
    // A second call would find the log already drained and add another ending, so it does nothing.
    if (ended_) return;
    ended_ = true;
    script_.end(runtime.gameFrames(), jsonLine(dumpSession(runtime, store, log_, exitStatus)));
}

}  // namespace session
