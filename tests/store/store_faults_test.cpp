// The store under simulated crashes and I/O errors at every file operation of
// a save. A crash must leave exactly the old state or the new one; a failing
// operation must leave the old file intact and the values in memory.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "support/crash_sweep.h"
#include "support/simulated_disk.h"

namespace {

using store::DurableStore;
using store::LoadOutcome;
using store::Values;
using test::SimulatedDisk;

const std::string kSave = "save.json";

// A disk that went through a number of saves (0: never saved), all synced.
struct History {
    const char* name;
    std::vector<Values> saves;
};
const History kHistories[] = {
    {"first save", {}},
    {"second save", {{{"coin", 1}}}},
    {"later save", {{{"coin", 1}}, {{"coin", 2}, {"boat", 3}}}},
};

SimulatedDisk diskAfter(const History& history) {
    SimulatedDisk disk;
    for (const Values& values : history.saves) {
        DurableStore store(kSave, disk);
        store.load();
        for (const auto& [key, value] : values) {
            if (value.isBool()) store.setBool(key, value.asBool());
            else store.setInt(key, value.asInt());
        }
    }
    return disk;
}

Values reload(SimulatedDisk& disk, store::LoadResult* result = nullptr) {
    DurableStore store(kSave, disk);
    store::LoadResult loaded = store.load();
    if (result) *result = loaded;
    return store.values();
}

// The change every sweep makes: one value, hence one save.
void applyChange(DurableStore& store) { store.setInt("coin", 40); }

Values changed(Values values) {
    values["coin"] = 40;
    return values;
}

// Also on a file system without hard links, where the previous good copy is
// a copy of the bytes.
TEST(StoreCrashSweep, EveryCrashPointLeavesTheOldOrTheNewState) {
    int crashPoints = 0;
    for (auto writing : {DurableStore::Writing::OnTheCaller, DurableStore::Writing::OnAWriterThread})
        for (int linkError : {0, EPERM}) {
            for (const History& history : kHistories) {
                SCOPED_TRACE(writing == DurableStore::Writing::OnTheCaller ? "" : "writer thread");
                SimulatedDisk start = diskAfter(history);
                start.refuseLinks(linkError);
                SimulatedDisk probe = start;
                const Values oldValues = reload(probe);
                const Values newValues = changed(oldValues);
                test::CrashSweep sweep;
                sweep.run = [writing](SimulatedDisk& disk, int crashPoint) {
                    DurableStore store(kSave, disk, writing);
                    store.setWarningSink([](const std::string&) {});
                    ASSERT_TRUE(store.load().usable());
                    disk.crashAt(crashPoint);
                    applyChange(store);
                    store.flush();
                };
                sweep.check = [&](SimulatedDisk& rebooted, const std::string& trace) {
                    SCOPED_TRACE(std::string(history.name) + (linkError ? " without hard links, " : ", ") + trace);
                    store::LoadResult loaded;
                    Values found = reload(rebooted, &loaded);
                    EXPECT_TRUE(found == oldValues || found == newValues);
                    EXPECT_EQ(loaded.warning, "");
                    // The store goes on working over whatever the crash left behind.
                    DurableStore next(kSave, rebooted);
                    next.load();
                    next.setInt("after", 1);
                    EXPECT_EQ(reload(rebooted)["after"], store::Value(1));
                };
                sweep.completed = [&](SimulatedDisk& disk) {
                    // A save that returned is durable: a crash right after it loses nothing.
                    SimulatedDisk rebooted = disk.afterCrash(SimulatedDisk::Unsynced::Dropped, false, 0);
                    EXPECT_EQ(reload(rebooted), newValues) << history.name;
                };
                crashPoints += test::sweepCrashPoints(start, sweep);
            }
        }
    EXPECT_GE(crashPoints, 80);
    std::printf("crash points swept: %d (each in 6 crash variants)\n", crashPoints);
}

TEST(StoreIoErrorSweep, EveryFailingOperationLeavesTheOldFileIntact) {
    int failures = 0;
    for (int error : {EIO, ENOSPC}) {
        for (const History& history : kHistories) {
            const SimulatedDisk start = diskAfter(history);
            const std::optional<std::string> oldFile = start.contents(kSave);
            const std::optional<std::string> oldBackup = start.contents(kSave + ".bak");
            for (int n = 1;; ++n) {
                SimulatedDisk disk = start;
                DurableStore store(kSave, disk);
                std::vector<std::string> warnings;
                store.setWarningSink([&](const std::string& line) { warnings.push_back(line); });
                ASSERT_TRUE(store.load().usable());
                const Values before = store.values();
                const Values after = changed(before);

                disk.failAt(n, error);
                applyChange(store);
                if (disk.faulted().empty()) break;
                ++failures;
                SCOPED_TRACE(std::string(history.name) + ": " + disk.faulted() + " fails with " + std::strerror(error) +
                             " at operation " + std::to_string(n));
                EXPECT_EQ(store.values(), after);
                if (disk.faulted() == "link") {
                    // A refused second name: the previous good copy is written as a copy, and the save goes on.
                    EXPECT_TRUE(warnings.empty());
                    EXPECT_EQ(disk.contents(kSave + ".bak"), oldFile);
                    EXPECT_EQ(reload(disk), after);
                    continue;
                }
                EXPECT_EQ(warnings.size(), 1u);
                if (disk.faulted() == "sync directory") {
                    // The rename is done: the new save is in place, the old one is the backup.
                    EXPECT_EQ(disk.contents(kSave + ".bak"), oldFile);
                    SimulatedDisk look = disk;
                    EXPECT_EQ(reload(look), after);
                } else {
                    EXPECT_EQ(disk.contents(kSave), oldFile);
                    // The previous good copy is still the one before, or already the old save.
                    auto backup = disk.contents(kSave + ".bak");
                    EXPECT_TRUE(!backup || backup == oldBackup || backup == oldFile);
                    SimulatedDisk look = disk;
                    EXPECT_EQ(reload(look), before);
                }

                // A save called again fails again (unless the fault now hits a link, which a copy
                // stands in for) without a second warning...
                disk.failAt(n, error);
                const bool savedAgain = store.save();
                if (disk.faulted() != "link") {
                    EXPECT_FALSE(savedAgain);
                }
                EXPECT_EQ(warnings.size(), 1u);
                // ...and once the disk works, the values in memory reach it.
                EXPECT_TRUE(store.save());
                EXPECT_EQ(reload(disk), after);
            }
        }
    }
    EXPECT_GE(failures, 40);
    std::printf("failing operations swept: %d\n", failures);
}

}  // namespace
