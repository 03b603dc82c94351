// Crashes one change of the store at each of its file operations in turn and
// hands every disk a reboot could find to a check: unsynced data kept,
// dropped or replaced by garbage, unsynced directory entries lost or kept.
#pragma once

#include <functional>
#include <string>

#include "support/simulated_disk.h"

namespace test {

struct CrashSweep {
    // Runs the change on `disk` (a fresh copy of the start each time); it calls
    // disk.crashAt(crashPoint) right before the change it is about.
    std::function<void(SimulatedDisk& disk, int crashPoint)> run;
    // Looks at one rebooted disk; `trace` names the crash point and variant.
    std::function<void(SimulatedDisk& rebooted, const std::string& trace)> check;
    // After the run that reached its end without a crash (the disk as left).
    std::function<void(SimulatedDisk& finished)> completed;
};

// Sweeps crash points 1, 2, ... until a run completes; returns how many crashed.
int sweepCrashPoints(const SimulatedDisk& start, const CrashSweep& sweep);

}  // namespace test
