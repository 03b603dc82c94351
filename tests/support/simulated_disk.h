// An in-memory disk behind the store's FileOps, for fault-injection tests.
// It keeps apart what a program sees (live) from what has reached the disk
// (synced file contents, synced directory entries), so that a test can crash
// it at any operation and look at what a reboot would find, or make any one
// operation fail with a chosen errno. All paths share one directory.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/file_ops.h"

namespace test {

class SimulatedDisk : public store::FileOps {
public:
    // What a crash does to file data written but not yet synced.
    enum class Unsynced { Written, Dropped, Garbage };

    // The `n`th operation from now does not happen: the program is dead from
    // there on (it and every later operation fail with EIO and change nothing).
    void crashAt(int n) { crashAt_ = operations_ + n; }
    // The `n`th operation from now fails with `error` and changes nothing
    // (a failing write stores half its bytes first, as a full disk may).
    void failAt(int n, int error) {
        failAt_ = operations_ + n;
        failError_ = error;
    }
    // From now on link() fails with `error`, as on a file system without hard
    // links (0: links work again).
    void refuseLinks(int error) { linkError_ = error; }
    // Forgets a crash or failure planned but not reached.
    void clearFaults() { crashAt_ = failAt_ = 0; }
    bool crashed() const { return crashed_; }
    // The operation that the fault hit ("write", "rename"...), empty if none yet.
    const std::string& faulted() const { return faulted_; }
    int operations() const { return operations_; }

    // The disk as found after a crash now: unsynced data kept, dropped or
    // replaced by garbage; directory changes since the last directory sync
    // lost unless `keepUnsyncedEntries`.
    SimulatedDisk afterCrash(Unsynced unsynced, bool keepUnsyncedEntries, std::uint32_t seed) const;

    // What a program reading `path` now sees; empty if there is no such file.
    std::optional<std::string> contents(const std::string& path) const;
    // Places a file that has fully reached the disk.
    void putSynced(const std::string& path, const std::string& content);

    // Looking is not an operation: it is not counted and cannot fail.
    int inspect(const std::string& path, store::Entry& entry) override;
    std::string resolved(const std::string& path) override { return path; }
    int readFile(const std::string& path, std::string& content, std::size_t limit) override;
    int create(const std::string& path, int& handle) override;
    int write(int handle, std::string_view bytes) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int link(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int syncDirectory(const std::string& directory) override;
    // Locks are not files: they are not counted, and a reboot has none.
    int lock(const std::string& path, int& handle) override;

private:
    struct Inode {
        std::string live;
        std::string synced;
    };
    // Counts one operation; returns the errno it must fail with, or 0.
    int begin(const char* name);
    int newInode(std::string content);

    std::vector<Inode> inodes_;
    std::map<std::string, int> liveEntries_;
    std::map<std::string, int> syncedEntries_;
    std::map<int, int> openHandles_;          // handle -> inode
    std::map<int, std::string> lockHandles_;  // handle -> the lock file it holds
    int linkError_ = 0;
    int nextHandle_ = 3;
    int operations_ = 0;
    int crashAt_ = 0;
    int failAt_ = 0;
    int failError_ = 0;
    bool crashed_ = false;
    std::string faulted_;
};

}  // namespace test
