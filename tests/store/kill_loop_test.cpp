// The store under real process death: a child saves an increasing counter and
// is killed with SIGKILL after a random delay, again and again, every other
// time writing on the store's writer thread. After every
// kill the file must load cleanly and the counter must never go backwards,
// nor fall below the last value the child saw saved.
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "support/temp_directory.h"

extern char** environ;

namespace {

constexpr int kKills = 200;
constexpr int kMaxDelayMicroseconds = 20000;

// The last complete line a child printed, as a number (0 if none).
int lastNumber(const std::string& output) {
    auto end = output.find_last_of('\n');
    if (end == std::string::npos) return 0;
    auto start = output.find_last_of('\n', end == 0 ? 0 : end - 1);
    start = (start == std::string::npos || start >= end) ? 0 : start + 1;
    return std::stoi(output.substr(start, end - start));
}

struct ChildRun {
    int confirmed = 0;  // the last value whose save returned in the child
    bool killed = false;
    int exitCode = -1;
};

ChildRun runAndKill(const std::string& path, bool writerThread, std::chrono::microseconds delay) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = WB_STORE_KILL_CHILD;
    std::string mode = writerThread ? "writer-thread" : "caller";
    char* argv[] = {program.data(), const_cast<char*>(path.c_str()), mode.data(), nullptr};
    pid_t child = -1;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    ::close(pipeEnds[0]);
    run.confirmed = lastNumber(output);
    return run;
}

TEST(StoreKillLoop, CounterSurvivesEverySigkill) {
    test::TempDirectory dir;
    const std::string path = dir.file("save.json");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
    int previous = 0;
    for (int round = 1; round <= kKills; ++round) {
        // Every other child saves on the store's writer thread.
        ChildRun run = runAndKill(path, round % 2 == 0, std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(run.killed) << "round " << round << ": the child exited with " << run.exitCode;
        store::DurableStore store(path);
        store::LoadResult loaded = store.load();
        ASSERT_TRUE(loaded.outcome == store::LoadOutcome::Loaded || loaded.outcome == store::LoadOutcome::FirstRun)
            << "round " << round << ": " << loaded.warning;
        int counter = store.getInt("counter");
        ASSERT_GE(counter, previous) << "round " << round;
        ASSERT_GE(counter, run.confirmed) << "round " << round;
        previous = counter;
    }
    EXPECT_GT(previous, 0) << "no child ever completed a save";
    std::printf("kill loop: %d kills, counter reached %d\n", kKills, previous);
}

}  // namespace
