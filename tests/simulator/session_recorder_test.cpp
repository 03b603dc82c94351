// The session recording: the script it writes line by line, and that the
// simulator replays a recorded session to the very state line it ended with.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "platform/headless/simulator.h"
#include "platform/session/session_dump.h"
#include "platform/session/session_recorder.h"
#include "platform/store/memory_store.h"
#include "shell/game_link.h"

namespace {

TEST(SessionRecorder, WritesTheStartThenEachInputAfterTheFramesBeforeItThenTheLastState) {
    store::MemoryStore saved;
    saved.setInt("coin", 40);
    saved.setBool("Video_Watched", true);
    std::ostringstream out;
    session::SessionRecorder recorder(out);
    recorder.begin(99, false, true, saved);
    recorder.input(0, "background");
    recorder.touch(120, "down", {848.333313f, 0.1f});
    recorder.touch(120, "up", {848.333313f, 0.1f});
    recorder.input(125, "back");
    recorder.end(200, "{\"t\":3.333333}");
    EXPECT_EQ(out.str(),
              "# A Whisker Bay session recorded by whiskerbay --record; replay it with ./game sim FILE\n"
              "seed 99\ngate off\nads on\nset coin 40\nsetbool Video_Watched 1\nbackground\n"
              "frames 120\ndown 848.3333 0.1\nup 848.3333 0.1\nframes 5\nback\nframes 75\ndump\n"
              "# the session ended with: {\"t\":3.333333}\n");
    // Each coordinate reads back as the very float that was touched.
    EXPECT_EQ(static_cast<float>(std::stod("848.3333")), 848.333313f);
}

// A stream that takes a few bytes and then fails, as a full disk does.
class FillingBuffer : public std::stringbuf {
protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (taken_ + n > 200) return 0;
        taken_ += n;
        return std::stringbuf::xsputn(s, n);
    }

private:
    std::streamsize taken_ = 0;
};

TEST(SessionRecorder, ALineThatCannotBeWrittenIsToldOnceAndTheScriptCountsAsIncomplete) {
    FillingBuffer disk;
    std::ostream out(&disk);
    int told = 0;
    session::SessionRecorder recorder(out, [&] { ++told; });
    store::MemoryStore saved;
    recorder.begin(1, true, false, saved);
    EXPECT_EQ(told, 0) << "the heading fits";
    EXPECT_TRUE(recorder.ok());
    for (int frame = 1; frame <= 20; ++frame) recorder.input(static_cast<std::uint64_t>(frame), "back");
    recorder.end(30, "{}");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(recorder.ok());
}

// A session played on one game and written by the recorder replays in the
// simulator, on a game started from another seed, to the same last line.
TEST(SessionRecorder, TheSimulatorReplaysARecordedSessionToTheSameLastLine) {
    std::ostringstream script;
    std::string ended;
    {
        headless::HeadlessGame::Options o;
        o.seed = 4242;
        headless::HeadlessGame played(whiskerbayGame(), o);
        played.store().setInt("coin", 300);
        session::SessionRecorder recorder(script);
        recorder.begin(4242, true, false, played.store());
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 1096), y(0, 640);
        std::uniform_int_distribution<int> pause(0, 50), kind(0, 19);
        auto frame = [&] { return played.runtime().frameNumber(); };
        for (int step = 0; step < 600 && !played.exitStatus(); ++step) {
            played.frames(pause(random));
            const engine::Vec2 p{x(random), y(random)};
            switch (kind(random)) {
            case 0:
                recorder.input(frame(), "back");
                played.back();
                break;
            case 1:
                recorder.touch(frame(), "move", p);
                played.move(p.x, p.y);
                break;
            default:
                recorder.touch(frame(), "down", p);
                played.down(p.x, p.y);
                played.frames(pause(random) / 10);
                recorder.touch(frame(), "up", p);
                played.up(p.x, p.y);
            }
        }
        ended = session::jsonLine(played.dump());
        recorder.end(frame(), ended);
    }
    headless::HeadlessGame replaying(whiskerbayGame());
    std::ostringstream out, err;
    headless::Simulator sim(replaying, out, err);
    std::istringstream in(script.str());
    sim.run(in, "recording");
    ASSERT_TRUE(err.str().empty()) << err.str();
    std::string printed = out.str();
    printed.pop_back();
    EXPECT_EQ(printed.substr(printed.rfind('\n') + 1), ended);
    EXPECT_NE(ended.find("\"t\":"), std::string::npos);
}

}  // namespace
