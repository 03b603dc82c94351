// The real simulator binary with the file store, killed with SIGKILL right
// before each file operation of a run that buys a rod and collects a pending
// credit, in turn: after every kill the save must load without a warning and
// hold one of the states the run passes through, so that no coin is ever lost
// or paid twice.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

// Rod design k = 2 (50 coins) bought in the rod scene, then a credit of 100
// collected there.
const char* kScript =
    "set coin 120\n"
    "open Play1a\n"
    "wait 0.1\n"
    "tap 98 320\n"  // the list
    "wait 0.6\n"
    "tap 248 260\n"  // locked design k = 2: the coin store opens
    "wait 1.1\n"
    "tap 118 70\n"  // buy
    "wait 0.3\n"
    "set COINS 100\n"
    "wait 0.3\n";

using State = std::tuple<int, int, int>;  // coin, stick1, COINS
// Every state the run passes through, in order.
const std::vector<State> kStates = {{0, 0, 0}, {120, 0, 0}, {70, 50, 0}, {70, 50, 100}, {170, 50, 0}};

struct SimulatorRun {
    bool killed = false;
    int exitCode = -1;
};

SimulatorRun runSimulator(const std::string& saves, const std::string& script, long killAt) {
    std::vector<std::string> settings = {"LD_PRELOAD=" WB_KILL_AT_FILE_OP, "WB_KILL_DIR=" + saves,
                                         "WB_KILL_AT=" + std::to_string(killAt),
                                         // A sanitizer build allows the preloaded library ahead of its runtime.
                                         "ASAN_OPTIONS=verify_asan_link_order=0"};
    std::vector<char*> env;
    for (std::string& s : settings) env.push_back(s.data());
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.push_back(*e);
    env.push_back(nullptr);
    std::string program = WB_SIM_BINARY, store = saves + "/store", scriptFile = script;
    char* argv[] = {program.data(), const_cast<char*>("--store"), store.data(), scriptFile.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    SimulatorRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, env.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

State stateOf(const std::string& saves, std::string& warning) {
    store::DurableStore found(saves + "/store");
    warning = found.load().warning;
    return {found.getInt("coin"), found.getInt("stick1"), found.getInt("COINS")};
}

TEST(SimulatorKillLoop, AKillBeforeAnyFileOperationOfAPurchaseLosesAndDoublesNothing) {
    test::TempDirectory dir;
    const std::string script = dir.file("script.txt");
    test::TempDirectory::write(script, kScript);
    const std::string saves = dir.file("saves");
    std::map<State, int> found;
    long kills = 0;
    for (long killAt = 1;; ++killAt) {
        std::filesystem::remove_all(saves);
        std::filesystem::create_directory(saves);
        SimulatorRun run = runSimulator(saves, script, killAt);
        std::string warning;
        State state = stateOf(saves, warning);
        if (!run.killed) {
            ASSERT_EQ(run.exitCode, 0) << "the simulator failed on its own";
            EXPECT_EQ(state, kStates.back()) << "the whole run";
            break;
        }
        ++kills;
        EXPECT_EQ(warning, "") << "killed before operation " << killAt;
        EXPECT_NE(std::find(kStates.begin(), kStates.end(), state), kStates.end())
            << "killed before operation " << killAt << ": coin " << std::get<0>(state) << ", stick1 "
            << std::get<1>(state) << ", COINS " << std::get<2>(state);
        ++found[state];
        ASSERT_LT(killAt, 1000) << "the run never ends";
    }
    for (std::size_t step = 0; step + 1 < kStates.size(); ++step)
        EXPECT_TRUE(found.count(kStates[step])) << "no kill landed in step " << step << " of the run";
    std::printf("simulator kill loop: %ld kills;", kills);
    for (const auto& [state, times] : found)
        std::printf(" (%d, %d, %d) %d times;", std::get<0>(state), std::get<1>(state), std::get<2>(state), times);
    std::printf("\n");
}

}  // namespace
