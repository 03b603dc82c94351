// The durable store facing files a hostile tester (or an odd machine) leaves
// where the save should be, a file system without hard links, and a second
// copy of the game on the same save.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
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

// The text stops right after the "values" key, so a case must append the value itself and a
// closing brace to complete the document.
const std::string kHeader = R"({"format": "whisker-bay-save", "version": 1, "checksum": "00000000", "values": )";

// What is at the save's path before the game starts, and what must hold after.
struct HostileCase {
    const char* name;
    // Runs before the store is constructed, so the very first load meets what was planted.
    std::function<void(const TempDirectory& dir, const std::string& save)> plant;
    const char* problem;  // in the warning; empty when the save loads
    // Runs after the test has stored coin 43 and while the store is still open, so it can judge
    // both what load left behind and what that later save touched.
    std::function<void(const TempDirectory& dir, const std::string& save, const DurableStore& store)> intact;
};

// nested(3) gives "[[[]]]". The brackets balance, so the depth is at issue and not the syntax.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Cases with a problem look for the planted object under ".unreadable-1", because load must move
// it away from the save's path. Cases with an empty problem must load, and their coin becomes 43
// through the test's own change.
const HostileCase kCases[] = {
    {"values nested 100 000 deep",
     [](auto&, const std::string& save) { TempDirectory::write(save, kHeader + nested(100000) + "}"); },
     "nested too deeply",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(TempDirectory::read(save + ".unreadable-1"), kHeader + nested(100000) + "}");
     }},
    {"a 5 MB file",
     [](auto&, const std::string& save) {
         // 5 << 20 is 5,242,880 spaces after a valid save. JSON permits trailing white space, so
         // only the size is at issue.
         TempDirectory::write(save, store::encodeSave({{"coin", 5}}) + std::string(5 << 20, ' '));
     },
     "larger than 1 MB",
     [](auto&, const std::string& save, auto&) {
         EXPECT_EQ(fs::file_size(save + ".unreadable-1"), store::encodeSave({{"coin", 5}}).size() + (5 << 20));
     }},
    {"a FIFO", [](auto&, const std::string& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }, "not a regular file",
     [](auto&, const std::string& save, auto&) { EXPECT_TRUE(fs::is_fifo(save + ".unreadable-1")); }},
    {"a directory",
     [](auto&, const std::string& save) {
         fs::create_directory(save);
         TempDirectory::write(save + "/inside", "mine");
     },
     "it is a directory",
     [](auto&, const std::string& save, auto&) {
         // Finding the inner file under the new name shows that the directory was moved with its
         // contents, not emptied or replaced.
         EXPECT_EQ(TempDirectory::read(save + ".unreadable-1/inside"), "mine");
     }},
    {"a link to a device", [](auto&, const std::string& save) { fs::create_symlink("/dev/zero", save); },
     "not a regular file",
     [](auto&, const std::string& save, auto&) { EXPECT_EQ(fs::read_symlink(save + ".unreadable-1"), "/dev/zero"); }},
    {"a link to a good save elsewhere",
     [](const TempDirectory& dir, const std::string& save) {
         TempDirectory::write(dir.file("elsewhere"), store::encodeSave({{"coin", 42}}));
         fs::create_symlink(dir.file("elsewhere"), save);
     },
     "",
     [](const TempDirectory& dir, const std::string& save, const DurableStore& store) {
         EXPECT_EQ(store.values(), (Values{{"coin", 43}}));
         // The save became a file of its own; the link's target was never written.
         EXPECT_FALSE(fs::is_symlink(save));
         // A missing file becomes empty text through value_or, which decodeSave refuses, so the
         // comparison fails without throwing.
         EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 43}}));
         EXPECT_EQ(TempDirectory::read(dir.file("elsewhere")), store::encodeSave({{"coin", 42}}));
     }},
    {"a planted temporary link",
     [](const TempDirectory& dir, const std::string& save) {
         TempDirectory::write(save, store::encodeSave({{"coin", 42}}));
         TempDirectory::write(dir.file("victim"), "precious");
         // The link sits at the save's name plus ".tmp". A store that opened that name for writing
         // and followed the link would overwrite the victim.
         fs::create_symlink(dir.file("victim"), save + ".tmp");
     },
     "",
     [](const TempDirectory& dir, const std::string& save, const DurableStore& store) {
         EXPECT_EQ(TempDirectory::read(dir.file("victim")), "precious");
         EXPECT_FALSE(fs::is_symlink(save));
         // symlink_status looks at the link itself. Plain exists(path) would follow it and report
         // a dangling link as absent.
         EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".tmp")));
         EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 43}}));
         // Expects mode 0600. The test clears the umask first, so a file created with 0666 would
         // show up here as 0666 instead of being narrowed by the environment.
         EXPECT_EQ(fs::status(save).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
     }},
    {"absurd values with a good checksum",
     [](auto&, const std::string& save) {
         // encodeSave computes the checksum over these values, so the file is formally valid and
         // only the numbers are odd. 2147483647 is the largest 32-bit int.
         TempDirectory::write(
             save, store::encodeSave(
                       {{"coin", 2147483647}, {"COINS", 100}, {"level", 99}, {"boat", -1}, {"stick", 2147483647}}));
     },
     "",
     [](auto&, const std::string&, const DurableStore& store) {
         // The store keeps what it read; the game keeps each value in its domain where it uses it.
         EXPECT_EQ(store.values(),
                   (Values{{"coin", 43}, {"COINS", 100}, {"level", 99}, {"boat", -1}, {"stick", 2147483647}}));
     }},
};

// Each case gets a fresh directory, then goes through the same steps: plant, load, check the
// result, change one value, check the disk. The change matters because a save, not just a load,
// could damage a link's target.
TEST(HostileSaveFiles, EachLoadsWithoutACrashAndLeavesTheFileOrItsTargetIntact) {
    const mode_t oldMask = umask(0);  // the save's own mode holds whatever the umask
    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string save = dir.file("store");
        c.plant(dir, save);
        DurableStore store(save);
        // load must hand back its warning in the result. Anything that reaches the sink, from load
        // or from the save below, fails the case.
        store.setWarningSink([](const std::string& line) { ADD_FAILURE() << line; });
        store::LoadResult loaded = store.load();
        ASSERT_TRUE(loaded.usable()) << loaded.warning;
        // Tests the first character, which is the terminating zero when problem is "".
        if (*c.problem) {
            EXPECT_EQ(loaded.outcome, LoadOutcome::StartedFromDefaults);
            EXPECT_NE(loaded.warning.find(c.problem), std::string::npos) << loaded.warning;
            EXPECT_EQ(loaded.keptAside, save + ".unreadable-1");
        } else {
            EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded) << loaded.warning;
        }
        // setInt saves by itself, with no call to save(). 43 differs from the planted 42, so the
        // new value can't be mistaken for the old one.
        store.setInt("coin", 43);
        c.intact(dir, save, store);
    }
    umask(oldMask);
}

// An exFAT drive, a browser's file system: link() is refused, and the
// previous good copy is a synced copy instead of a second name.
TEST(StoreWithoutHardLinks, EveryChangeIsSavedAndThePreviousCopyKept) {
    // Each of these is an errno that link() may return, and the store must fall back in the same
    // way for all of them.
    for (int error : {EPERM, EOPNOTSUPP, EMLINK, ENOSYS}) {
        SCOPED_TRACE(std::strerror(error));
        test::SimulatedDisk disk;
        disk.refuseLinks(error);
        DurableStore store("store", disk);
        store.setWarningSink([](const std::string& line) { ADD_FAILURE() << line; });
        store.load();
        for (int coins = 1; coins <= 4; ++coins) {
            store.setInt("coin", coins);
            EXPECT_EQ(store::decodeSave(disk.contents("store").value_or("")).values, (Values{{"coin", coins}}));
            // The first save has no predecessor, so the backup is checked from the second on. With
            // coins at 3, "store" holds 3 and "store.bak" holds 2.
            if (coins > 1) {
                EXPECT_EQ(store::decodeSave(disk.contents("store.bak").value_or("")).values,
                          (Values{{"coin", coins - 1}}));
            }
        }
    }
}

TEST(StoreInUse, ASecondCopyOnTheSameSaveReadsItButNeverWrites) {
    TempDirectory dir;
    const std::string save = dir.file("store");
    // This store must stay alive for the whole test, since its lock is what makes the second load
    // report InUse.
    DurableStore first(save);
    ASSERT_EQ(first.load().outcome, LoadOutcome::FirstRun);
    first.setInt("coin", 7);

    DurableStore second(save);
    store::LoadResult loaded = second.load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::InUse);
    EXPECT_TRUE(loaded.usable());
    EXPECT_NE(loaded.warning.find("in use by another copy of the game"), std::string::npos) << loaded.warning;
    EXPECT_EQ(second.getInt("coin"), 7) << "the second copy starts from the saved progress";
    // The change lives only in the second store's memory: getInt returns 1000, while save()
    // reports false.
    second.setInt("coin", 1000);
    EXPECT_EQ(second.getInt("coin"), 1000);
    EXPECT_FALSE(second.save());

    first.setInt("coin", 8);
    EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 8}}));
}

TEST(StoreInUse, TheLockEndsWithTheStoreThatHeldIt) {
    TempDirectory dir;
    const std::string save = dir.file("store");
    {
        // The inner scope destroys this store before the next one loads. Without that, the load
        // below would find the save in use.
        DurableStore first(save);
        first.load();
        first.setInt("coin", 7);
    }
    DurableStore next(save);
    EXPECT_EQ(next.load().outcome, LoadOutcome::Loaded);
    next.setInt("coin", 9);
    EXPECT_EQ(store::decodeSave(TempDirectory::read(save).value_or("")).values, (Values{{"coin", 9}}));
}

}  // namespace
