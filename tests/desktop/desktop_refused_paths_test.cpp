// The desktop game started on paths it must not write: a folder, a FIFO or a
// device as the save, the recording or the capture. Each run ends with status
// 2 before any window, and leaves the thing at the path as it was. Devices
// are only ever reached through a link planted in the test's own folder.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

// Runs the real desktop program as a child process, once per row of a table. Each row plants
// something at the target path, builds the arguments that aim the save, recording or capture at
// it, and names the text expected on stderr and the check to make afterwards. The checks inspect
// the path without opening it, since opening a FIFO can block. The environment declared here is
// the test's own, which runDesktop filters and hands to the child.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using test::TempDirectory;

// An exit code of -1 means that the child did not start or was ended by a signal, so it can't be
// confused with the expected 2.
struct DesktopRun {
    int exitCode = -1;
    std::string errors;
};

// The desktop game with `args`, on a video driver that needs no display.
DesktopRun runDesktop(const TempDirectory& dir, std::vector<std::string> args) {
    // These strings must outlive the spawn, because env holds bare pointers into them.
    std::vector<std::string> settings = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                         "XDG_DATA_HOME=" + dir.file("data")};
    std::vector<char*> env;
    for (std::string& s : settings) env.push_back(s.data());
    // Drops every inherited SDL_ variable, not just the two set above, and any XDG_DATA_HOME, so
    // the caller's settings can't change the run or appear twice.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_", 4) != 0 && std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.push_back(*e);
    env.push_back(nullptr);
    std::string program = WB_DESKTOP_BINARY, errorsFile = dir.file("errors.txt");
    // By convention argv[0] is the program itself. It goes in before the pointers are taken, as an
    // insert afterwards could move the strings.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    DesktopRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // WEXITSTATUS has meaning only after a normal exit, hence the test with WIFEXITED first.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.errors = TempDirectory::read(errorsFile).value_or("");
    return run;
}

void plantFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// The plant function sets up the path before the run and intact inspects it afterwards; said is a
// part of the expected message, not the whole of it.
struct RefusedCase {
    const char* name;
    std::function<void(const std::string& path)> plant;
    std::vector<std::string> (*args)(const std::string& path, const std::string& store);
    const char* said;
    std::function<void(const std::string& path)> intact;
};

// Should the path be taken after all, the capture of the first frame ends the run at once.
std::vector<std::string> asStore(const std::string& path, const std::string& store) {
    // The capture goes beside the ordinary store path, so the planted path is used for the save
    // alone.
    return {"--store", path, "--capture", "0", store + ".png"};
}
std::vector<std::string> asRecording(const std::string& path, const std::string& store) {
    return {"--store", store, "--record", path, "--capture", "0", store + ".png"};
}
std::vector<std::string> asCapture(const std::string& path, const std::string& store) {
    return {"--store", store, "--capture", "1", path};
}

// Reads the status without following links, so a link to a FIFO put in its place would fail too.
void fifoIntact(const std::string& path) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path))); }
void linkIntact(const std::string& path, const char* device) {
    EXPECT_EQ(fs::read_symlink(path), device);
    struct stat info {};
    // Looks at the device node itself, since the link could be unchanged while the device behind
    // it had been replaced by a plain file.
    ASSERT_EQ(lstat(device, &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << device << " is still the device";
}

// The save rows expect different words for a direct FIFO and for a link to a device. A full device
// can be opened, but writes to it fail for lack of space.
const RefusedCase kCases[] = {
    {"the save at a folder",
     [](const std::string& path) {
         // The file inside shows that the folder's contents survive, not only the folder.
         fs::create_directory(path);
         TempDirectory::write(path + "/letter", "mine");
     },
     asStore, "it is a folder",
     [](const std::string& path) { EXPECT_EQ(TempDirectory::read(path + "/letter"), "mine"); }},
    {"the save at a FIFO", plantFifo, asStore, "it is a FIFO, a device or a socket", fifoIntact},
    {"the save at a device", [](const std::string& path) { fs::create_symlink("/dev/null", path); }, asStore,
     "it is a link to a FIFO, a device or a socket", [](const std::string& path) { linkIntact(path, "/dev/null"); }},
    {"the recording at a FIFO", plantFifo, asRecording, "cannot record to", fifoIntact},
    {"the recording at a full device", [](const std::string& path) { fs::create_symlink("/dev/full", path); },
     asRecording, "cannot record to", [](const std::string& path) { linkIntact(path, "/dev/full"); }},
    {"the capture at a FIFO", plantFifo, asCapture, "cannot capture to", fifoIntact},
};

TEST(DesktopRefusedPaths, EachEndsWithStatusTwoAndLeavesThePathAsItWas) {
    for (const RefusedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so nothing planted or written by one row reaches the next.
        TempDirectory dir;
        const std::string path = dir.file("target"), store = dir.file("store");
        c.plant(path);
        DesktopRun run = runDesktop(dir, c.args(path, store));
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("nothing was"), std::string::npos) << run.errors;
        c.intact(path);
        // Checks that nothing was put beside the target under this name; symlink_status would
        // notice even a dangling link.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".unreadable-1")));
    }
}

}  // namespace
