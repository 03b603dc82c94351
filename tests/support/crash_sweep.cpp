// The crash-point sweep shared by the store's own tests and the game's batches.
#include "support/crash_sweep.h"

namespace test {

// Each crash point gets its own copy of the start disk, so no run builds on an earlier one. A
// crashed run yields six rebooted disks for the check, three fates of unsynced data times two of
// unsynced entries, and the first run that does not crash ends the loop.
int sweepCrashPoints(const SimulatedDisk& start, const CrashSweep& sweep) {
    const SimulatedDisk::Unsynced kinds[] = {SimulatedDisk::Unsynced::Written, SimulatedDisk::Unsynced::Dropped,
                                             SimulatedDisk::Unsynced::Garbage};
    for (int n = 1;; ++n) {
        SimulatedDisk disk = start;
        sweep.run(disk, n);
        if (!disk.crashed()) {
            // The crash planned for operation n is still pending here and could otherwise hit an
            // operation that completed makes.
            disk.clearFaults();
            if (sweep.completed) sweep.completed(disk);
            // If the change takes three operations, runs 1 to 3 crash, run 4 completes and 3 is
            // returned.
            return n - 1;
        }
        for (SimulatedDisk::Unsynced kind : kinds) {
            for (bool keepEntries : {false, true}) {
                std::string trace = "crash at operation " + std::to_string(n) + " (" + disk.faulted() +
                                    "), unsynced data " + std::to_string(static_cast<int>(kind)) +
                                    (keepEntries ? ", unsynced entries kept" : ", unsynced entries lost");
                SimulatedDisk rebooted = disk.afterCrash(kind, keepEntries, static_cast<std::uint32_t>(n));
                sweep.check(rebooted, trace);
            }
        }
    }
}

}  // namespace test
