// The game's changes of several keys (a purchase, the collection of pending
// credit, the reward credit) crashed at every file operation of their save:
// each must leave all of its keys old or all of them new, so that no coin is
// ever lost or paid twice.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "engine/value.h"
#include "platform/store/durable_store.h"
#include "preparation/prep_driver.h"
#include "support/crash_sweep.h"
#include "support/simulated_disk.h"

namespace {

using store::DurableStore;
using test::SimulatedDisk;

const std::string kSave = "store";

// A disk holding one synced save of `values`.
SimulatedDisk diskWith(const store::Values& values) {
    SimulatedDisk disk;
    DurableStore saves(kSave, disk);
    saves.load();
    for (const auto& [key, value] : values) saves.setInt(key, value.asInt());
    return disk;
}

// Two keys as a reboot finds them (absent reads 0; a boolean reads 0 or 1).
std::pair<int, int> reloaded(SimulatedDisk& disk, const char* first, const char* second) {
    DurableStore saves(kSave, disk);
    saves.load();
    return {saves.getInt(first), saves.getInt(second)};
}

struct BatchCase {
    const char* name;
    store::Values start;
    // Drives the game up to the change and calls arm() right before it.
    void (*play)(prep_test::PrepDriver& d, const std::function<void()>& arm);
    const char* first;
    const char* second;
    std::pair<int, int> before, after;
};

void buyRod(prep_test::PrepDriver& d, const std::function<void()>& arm) {
    d.open("Play1a");
    d.tap("listButton");
    d.game.wait(0.6);
    d.tap("designButtons[2]");
    d.game.wait(1.1);
    arm();
    d.tap("buyButton");
}

void collectCredit(prep_test::PrepDriver& d, const std::function<void()>& arm) {
    d.open("Play1");
    arm();
    d.game.wait(0.25);
}

void creditVideo(prep_test::PrepDriver& d, const std::function<void()>& arm) {
    d.pushRewardScene(40);
    arm();
    d.game.reward(engine::Value(engine::ValueMap{{"test_response", engine::Value("video_watched")}}));
}

const BatchCase kCases[] = {
    {"rod purchase", {{"coin", 120}}, buyRod, "coin", "stick1", {120, 0}, {70, 50}},
    {"collection of pending credit",
     {{"coin", 40}, {"COINS", 100}},
     collectCredit,
     "coin",
     "COINS",
     {40, 100},
     {140, 0}},
    {"reward credit", {{"coin", 40}}, creditVideo, "COINS", "Video_Watched", {0, 0}, {100, 1}},
};

// On the caller's thread and on the store's writer thread (which the crash
// point waits for, so that it counts from the change it is about).
TEST(GameBatchCrashSweep, EveryCrashPointKeepsAllKeysOldOrAllNew) {
    for (auto writing : {DurableStore::Writing::OnTheCaller, DurableStore::Writing::OnAWriterThread})
        for (const BatchCase& c : kCases) {
            SCOPED_TRACE(std::string(c.name) +
                         (writing == DurableStore::Writing::OnTheCaller ? "" : ", writer thread"));
            int outcomes[2] = {0, 0};
            test::CrashSweep sweep;
            sweep.run = [&](SimulatedDisk& disk, int crashPoint) {
                DurableStore saves(kSave, disk, writing);
                saves.setWarningSink([](const std::string&) {});
                ASSERT_TRUE(saves.load().usable());
                prep_test::PrepDriver d(&saves);
                c.play(d, [&] {
                    saves.flush();
                    disk.crashAt(crashPoint);
                });
            };
            sweep.check = [&](SimulatedDisk& rebooted, const std::string& trace) {
                std::pair<int, int> found = reloaded(rebooted, c.first, c.second);
                EXPECT_TRUE(found == c.before || found == c.after)
                    << trace << ": " << c.first << " " << found.first << ", " << c.second << " " << found.second;
                ++outcomes[found == c.after];
            };
            sweep.completed = [&](SimulatedDisk& disk) {
                SimulatedDisk rebooted = disk.afterCrash(SimulatedDisk::Unsynced::Dropped, false, 0);
                EXPECT_EQ(reloaded(rebooted, c.first, c.second), c.after) << "the finished change is durable";
            };
            const int crashPoints = test::sweepCrashPoints(diskWith(c.start), sweep);
            EXPECT_GE(crashPoints, 5) << "the change reaches the disk through several operations";
            EXPECT_GT(outcomes[0], 0);
            EXPECT_GT(outcomes[1], 0) << "some crash points come after the change is durable";
            std::printf("%s: %d crash points, %d reboots found the old state, %d the new\n", c.name, crashPoints,
                        outcomes[0], outcomes[1]);
        }
}

}  // namespace
