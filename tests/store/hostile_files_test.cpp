// The durable store facing files a hostile tester (or an odd machine) leaves
// where the save should be, a file system without hard links, and a second
// copy of the game on the same save.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "platform/store/save_format.h"
#include "support/simulated_disk.h"
#include "support/temp_directory.h"

namespace {

using store::DurableStore;
using store::LoadOutcome;
using store::Values;
using test::TempDirectory;
namespace fs = std::filesystem;

// The text stops right after the "values" key, so a case adds its own JSON value and the closing
// brace to get a whole file.
const std::string kHeader = R"({"format": "whisker-bay-save", "version": 1, "checksum": "00000000", "values": )";

// What is at the save's path before the game starts, and what must hold after.
struct HostileCase {
    const char* name;
    // Runs before the store is constructed. `dir` is there for cases that also need a file outside
    // the save's own path, such as the target of a link.
    std::function<void(const TempDirectory& dir, const std::string& save)> plant;
    LoadOutcome outcome;  // Unusable: refused, and nothing of it moved or changed
    const char* problem;  // in the warning; empty when the save loads
    // Runs after load(), a change of "coin" to 43 and save(), with the store still alive. It
    // therefore sees what a write attempt left behind, not just what loading did.
    std::function<void(const TempDirectory& dir, const std::string& save, const DurableStore& store)> intact;
};

// nested(3) gives "[[[]]]". A depth of 100 000 makes 200 000 characters, well below the 1 MB at
// which a save is refused for its size, so the nesting alone decides that case.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// mkfifo() creates the name without opening it, so nothing waits for a peer here. A failed ASSERT
// returns from this helper only; the calling test goes on.
void plantFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// bind() is what creates the socket's name in the folder, so nobody has to listen on it or connect
// to it.
void plantSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a small fixed array. Strictly less leaves room for the terminating zero that
    // strcpy() writes, so a long temporary folder name fails here instead of overrunning the
    // array.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // EXPECT rather than ASSERT, so the descriptor is closed even when bind() fails.
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);  // the socket's name stays in the folder
}

// Nothing was kept aside beside `save`, nor a file written in its place.
void nothingMoved(const std::string& save) {
    // symlink_status() looks at the name itself. A plain exists(path) follows links and would
    // report a dangling one as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".unreadable-1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".tmp")));
}

// /dev/null is only ever looked at: the planted link in the test's own folder points at it.
void devNullIntact() {
    // lstat() neither opens the device nor follows a link, and the type check below would notice a
    // regular file renamed over it.
    struct stat info {};
    ASSERT_EQ(lstat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// Each case pairs the planted files with the outcome and the state that must hold afterwards.
// Unusable cases check that the planted things are still in place, Loaded cases that 43 reached
// the store, and the one StartedFromDefaults case that the bad file moved aside whole.
const HostileCase kCases[] = {
    {"values nested 100 000 deep",
     [](auto&, const std::string& save) { TempDirectory::write(save, kHeader + nested(100000) + "}"); },
     LoadOutcome::StartedFromDefaults, "nested too deeply",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(TempDirectory::read(save + ".unreadable-1"), kHeader + nested(100000) + "}");
     }},
    {"a 5 MB file, larger than any save",
     [](auto&, const std::string& save) {
         // Spaces after a complete JSON document are still valid JSON, so only the size, 5 << 20 =
         // 5 242 880 bytes on top of a good save, can be the reason to refuse it.
         TempDirectory::write(save, store::encodeSave({{"coin", 5}}) + std::string(5 << 20, ' '));
     },
     LoadOutcome::Unusable, "larger than 1 MB",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(fs::file_size(save), store::encodeSave({{"coin", 5}}).size() + (5 << 20));
         nothingMoved(save);
     }},
    {"a FIFO", [](auto&, const std::string& save) { plantFifo(save); }, LoadOutcome::Unusable,
     "it is a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         // Opening a FIFO for reading normally blocks until a writer comes, so a store that simply
         // opened the path would hang the test rather than fail it.
         EXPECT_TRUE(fs::is_fifo(save));
         nothingMoved(save);
     }},
    {"a socket", [](auto&, const std::string& save) { plantSocket(save); }, LoadOutcome::Unusable,
     "it is a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         EXPECT_TRUE(fs::is_socket(save));
         nothingMoved(save);
     }},
    {"a folder",
     [](auto&, const std::string& save) {
         fs::create_directory(save);
         TempDirectory::write(save + "/inside", "mine");
     },
     LoadOutcome::Unusable, "it is a folder",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(TempDirectory::read(save + "/inside"), "mine");
         nothingMoved(save);
     }},
    {"a link to a device", [](auto&, const std::string& save) { fs::create_symlink("/dev/null", save); },
     LoadOutcome::Unusable, "it is a link to a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         // read_symlink() throws when the path is no longer a link, so a link replaced by a
         // regular file fails the case as well.
         EXPECT_EQ(fs::read_symlink(save), "/dev/null");
         nothingMoved(save);
         devNullIntact();
     }},
    {"a FIFO where the temporary goes",
     [](auto&, const std::string& save) {
         // The save itself is good. One unusable companion path is enough to refuse the whole
         // store, which is why the file must still hold 42 after the test sets 43.
         TempDirectory::write(save, store::encodeSave({{"coin", 42}}));
         plantFifo(save + ".tmp");
     },
     LoadOutcome::Unusable, ".tmp: it is a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         EXPECT_TRUE(fs::is_fifo(save + ".tmp"));
         EXPECT_EQ(TempDirectory::read(save), store::encodeSave({{"coin", 42}}));
     }},
    {"a FIFO where the previous copy goes",
     [](auto&, const std::string& save) {
         TempDirectory::write(save, store::encodeSave({{"coin", 42}}));
         plantFifo(save + ".bak");
     },
     LoadOutcome::Unusable, ".bak: it is a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         EXPECT_TRUE(fs::is_fifo(save + ".bak"));
         EXPECT_EQ(TempDirectory::read(save), store::encodeSave({{"coin", 42}}));
     }},
    {"a link to a device where the lock goes",
     [](auto&, const std::string& save) { fs::create_symlink("/dev/null", save + ".lock"); }, LoadOutcome::Unusable,
     ".lock: it is a link to a FIFO, a device or a socket",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(fs::read_symlink(save + ".lock"), "/dev/null");
         // Without the refusal this would be a first run, and setting "coin" would have created
         // the save.
         EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
         devNullIntact();
     }},
    {"a folder where the lock goes", [](auto&, const std::string& save) { fs::create_directory(save + ".lock"); },
     LoadOutcome::Unusable, ".lock: it is a folder",
     [](auto&, const std::string& save, auto&) {
         EXPECT_TRUE(fs::is_directory(save + ".lock"));
         EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
     }},
    {"a link to a good save elsewhere",
     [](const TempDirectory& dir, const std::string& save) {
         TempDirectory::write(dir.file("elsewhere"), store::encodeSave({{"coin", 42}}));
         fs::create_symlink(dir.file("elsewhere"), save);
     },
     LoadOutcome::Loaded, "",
     [](const TempDirectory& dir, const std::string& save, const DurableStore& store) {
         // 42 was read through the link, then the test set 43. The new value belongs in the save's
         // own path, while the target keeps 42.
         EXPECT_EQ(store.values(), (Values{{"coin", 43}}));
         // The save became a file of its own; the link's target was never written.
         EXPECT_FALSE(fs::is_symlink(save));
         EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 43}}));
         EXPECT_EQ(TempDirectory::read(dir.file("elsewhere")), store::encodeSave({{"coin", 42}}));
     }},
    {"a planted temporary link",
     [](const TempDirectory& dir, const std::string& save) {
         TempDirectory::write(save, store::encodeSave({{"coin", 42}}));
         // If the store opened the temporary's name and followed the link, the new save would land
         // in this file and destroy its text.
         TempDirectory::write(dir.file("victim"), "precious");
         fs::create_symlink(dir.file("victim"), save + ".tmp");
     },
     LoadOutcome::Loaded, "",
     [](const TempDirectory& dir, const std::string& save, const DurableStore& store) {
         EXPECT_EQ(TempDirectory::read(dir.file("victim")), "precious");
         EXPECT_FALSE(fs::is_symlink(save));
         EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".tmp")));
         EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 43}}));
         // Exactly 0600. The test runs with umask 0, so no permission bit is removed by the
         // environment and the mode must come from the store itself.
         EXPECT_EQ(fs::status(save).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
     }},
    {"absurd values with a good checksum",
     [](auto&, const std::string& save) {
         TempDirectory::write(
             save, store::encodeSave(
                       {{"coin", 2147483647}, {"COINS", 100}, {"level", 99}, {"boat", -1}, {"stick", 2147483647}}));
     },
     LoadOutcome::Loaded, "",
     [](auto&, const std::string&, const DurableStore& store) {
         // The store keeps what it read; the game keeps each value in its domain where it uses it.
         EXPECT_EQ(store.values(),
                   (Values{{"coin", 43}, {"COINS", 100}, {"level", 99}, {"boat", -1}, {"stick", 2147483647}}));
     }},
};

// Every case goes through the same steps: plant, load, compare the result, change a value, save,
// then inspect the folder. The cases share nothing but the umask, as each has its own temporary
// folder.
TEST(HostileSaveFiles, EachLoadsOrIsRefusedWithoutACrashAndLeavesTheFileOrItsTargetIntact) {
    // The umask belongs to the whole process. Returning early from this test would leave it at 0
    // for the tests that follow, so the checks in the loop are EXPECTs.
    const mode_t oldMask = umask(0);  // the save's own mode holds whatever the umask
    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string save = dir.file("store");
        c.plant(dir, save);
        DurableStore store(save);
        // Any line sent to the sink fails the case. A refusal is reported through the result of
        // load(), and the later setInt() and save() on a refused path must not warn again.
        store.setWarningSink([](const std::string& line) { ADD_FAILURE() << line; });
        store::LoadResult loaded = store.load();
        EXPECT_EQ(loaded.outcome, c.outcome) << loaded.warning;
        // An empty problem is skipped because find("") matches every string and would prove
        // nothing.
        if (*c.problem) {
            EXPECT_NE(loaded.warning.find(c.problem), std::string::npos) << loaded.warning;
        }
        if (c.outcome == LoadOutcome::StartedFromDefaults) {
            EXPECT_EQ(loaded.keptAside, save + ".unreadable-1");
        }
        store.setInt("coin", 43);
        EXPECT_EQ(store.save(), loaded.usable()) << "a refused path is never written";
        c.intact(dir, save, store);
    }
    umask(oldMask);
}

// Should something appear at a path after the store looked (or another
// caller never looked), the file operations themselves leave it alone.
TEST(PosixFileOps, NeverRemoveReplaceOrLockAFolderAFifoOrADevice) {
    TempDirectory dir;
    store::FileOps& ops = store::FileOps::posix();
    plantFifo(dir.file("fifo"));
    fs::create_directory(dir.file("folder"));
    fs::create_symlink("/dev/null", dir.file("device"));
    TempDirectory::write(dir.file("new"), "new");
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ops.unlink(dir.file(name)), 0);
        // Plain rename() would replace a FIFO without complaint, so that refusal has to come from
        // the store's own operations. The source file must survive under its old name, which is
        // checked at the end.
        EXPECT_NE(ops.rename(dir.file("new"), dir.file(name)), 0);
        int handle = -1;
        EXPECT_NE(ops.lock(dir.file(name), handle), 0);
        // The handle keeps its initial -1 after a failed lock, so a caller has no descriptor to
        // close.
        EXPECT_EQ(handle, -1);
    }
    int handle = -1;
    EXPECT_NE(ops.lock(dir.file("device"), handle), 0) << "a link to a device is never opened";
    EXPECT_TRUE(fs::is_fifo(dir.file("fifo")));
    EXPECT_TRUE(fs::is_directory(dir.file("folder")));
    EXPECT_EQ(TempDirectory::read(dir.file("new")), "new");
    devNullIntact();
}

// An exFAT drive, a browser's file system, a folder with its own rules:
// link() is refused, whatever the reason, and the previous good copy is a
// synced copy instead of a second name.
TEST(StoreWithoutHardLinks, EveryChangeIsSavedAndThePreviousCopyKept) {
    // Each error gets a fresh disk, and none may surface as a warning. EEXIST is in the list too,
    // though link() also gives it when the target name is already taken.
    for (int error : {EPERM, EOPNOTSUPP, EMLINK, ENOSYS, EACCES, EXDEV, EIO, EEXIST}) {
        SCOPED_TRACE(std::strerror(error));
        test::SimulatedDisk disk;
        disk.refuseLinks(error);
        DurableStore store("store", disk);
        store.setWarningSink([](const std::string& line) { ADD_FAILURE() << line; });
        store.load();
        for (int coins = 1; coins <= 4; ++coins) {
            store.setInt("coin", coins);
            EXPECT_EQ(store::decodeSave(disk.contents("store").value_or("")).values, (Values{{"coin", coins}}));
            // The first change has no earlier save to keep. From the second on, the copy trails by
            // one: after coins = 3 the save holds 3 and the .bak holds 2.
            if (coins > 1) {
                EXPECT_EQ(store::decodeSave(disk.contents("store.bak").value_or("")).values,
                          (Values{{"coin", coins - 1}}));
            }
        }
    }
}

// `first` has to stay alive through the whole test, since it holds the lock. Both stores live in
// one process, so the lock must separate two stores and not just two processes.
TEST(StoreInUse, ASecondCopyOnTheSameSaveReadsItButNeverWrites) {
    TempDirectory dir;
    const std::string save = dir.file("store");
    DurableStore first(save);
    ASSERT_EQ(first.load().outcome, LoadOutcome::FirstRun);
    first.setInt("coin", 7);

    DurableStore second(save);
    store::LoadResult loaded = second.load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::InUse);
    EXPECT_TRUE(loaded.usable());
    EXPECT_NE(loaded.warning.find("in use by another copy of the game"), std::string::npos) << loaded.warning;
    EXPECT_EQ(second.getInt("coin"), 7) << "the second copy starts from the saved progress";
    // The change is kept in memory only: it reads back as 1000, yet save() returns false.
    second.setInt("coin", 1000);
    EXPECT_EQ(second.getInt("coin"), 1000);
    EXPECT_FALSE(second.save());

    first.setInt("coin", 8);
    // The file holds exactly the first store's 8, so the second store's 1000 never reached it and
    // did not stop the first from saving.
    EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 8}}));
}

TEST(StoreInUse, ASaveNamedThroughALinkFromAnotherFolderIsTheSameSave) {
    TempDirectory dir;
    fs::create_directory(dir.file("a"));
    fs::create_directory(dir.file("b"));
    DurableStore first(dir.file("a/store"));
    first.load();
    first.setInt("coin", 7);
    // Two ways to reach the same file: b/store is a link to the save itself, while c is a link to
    // its folder.
    fs::create_symlink(dir.file("a/store"), dir.file("b/store"));
    fs::create_directory_symlink(dir.file("a"), dir.file("c"));
    for (const char* name : {"b/store", "c/store"}) {
        SCOPED_TRACE(name);
        DurableStore second(dir.file(name));
        EXPECT_EQ(second.load().outcome, LoadOutcome::InUse);
        // The lock's path must follow from the resolved save. Named after the path as given, it
        // would be a separate lock beside b/store, and both copies would write.
        EXPECT_EQ(second.lockPath(), first.lockPath());
        EXPECT_EQ(second.getInt("coin"), 7);
    }
}

TEST(StoreInUse, TheLockEndsWithTheStoreThatHeldIt) {
    TempDirectory dir;
    const std::string save = dir.file("store");
    {
        DurableStore first(save);
        first.load();
        first.setInt("coin", 7);
    }
    // The first store was destroyed at the end of the block above. Had its lock outlived it, this
    // load would report InUse and the 9 would never reach the file.
    DurableStore next(save);
    EXPECT_EQ(next.load().outcome, LoadOutcome::Loaded);
    next.setInt("coin", 9);
    EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 9}}));
}

}  // namespace
