// The simulated disk's bookkeeping of live and synced state.
#include "support/simulated_disk.h"

#include <cerrno>
#include <random>

namespace test {

// The count rises before it is compared, so a planned value of 0 never matches. After 4
// operations, crashAt(2) stores 6: the fifth operation passes and the sixth crashes.
int SimulatedDisk::begin(const char* name) {
    ++operations_;
    if (crashed_) return EIO;
    if (operations_ == crashAt_) {
        crashed_ = true;
        faulted_ = name;
        return EIO;
    }
    // Hits one operation only, because the count then moves past failAt_. A crash planned for the
    // same operation wins, being tested first.
    if (operations_ == failAt_) {
        faulted_ = name;
        return failError_;
    }
    return 0;
}

// Returns an index that stays valid: inodes are never removed, even when no entry names them,
// since an open handle or a synced entry may still refer to them.
int SimulatedDisk::newInode(std::string content) {
    inodes_.push_back({std::move(content), {}});
    return static_cast<int>(inodes_.size()) - 1;
}

// Leaves this disk unchanged, so one run can be examined under several outcomes. The result starts
// with no handles, locks, planned faults or counted operations.
SimulatedDisk SimulatedDisk::afterCrash(Unsynced unsynced, bool keepUnsyncedEntries, std::uint32_t seed) const {
    std::mt19937 random(seed);
    SimulatedDisk rebooted;
    rebooted.linkError_ = linkError_;  // the same kind of file system
    rebooted.inodes_ = inodes_;
    for (Inode& inode : rebooted.inodes_) {
        if (inode.live == inode.synced) continue;
        switch (unsynced) {
        case Unsynced::Written: inode.synced = inode.live; break;
        case Unsynced::Dropped: break;
        case Unsynced::Garbage:
            // The whole file turns to garbage, including bytes synced earlier: with "ab" synced
            // and "abcd" live, four random bytes remain. The same seed gives the same bytes.
            inode.synced.resize(inode.live.size());
            for (char& byte : inode.synced) byte = static_cast<char>(random());
            break;
        }
        inode.live = inode.synced;
    }
    // When unsynced entries are lost, a file renamed since the last directory sync is back under
    // its old name, and a newly created one is gone even if its contents were synced.
    rebooted.syncedEntries_ = keepUnsyncedEntries ? liveEntries_ : syncedEntries_;
    rebooted.liveEntries_ = rebooted.syncedEntries_;
    return rebooted;
}

std::optional<std::string> SimulatedDisk::contents(const std::string& path) const {
    auto entry = liveEntries_.find(path);
    if (entry == liveEntries_.end()) return std::nullopt;
    return inodes_[entry->second].live;
}

int SimulatedDisk::inspect(const std::string& path, store::Entry& entry) {
    entry = {};
    if (auto file = contents(path)) entry = {store::Entry::Regular, false, true, file->size()};
    return 0;
}

void SimulatedDisk::putSynced(const std::string& path, const std::string& content) {
    int inode = newInode(content);
    inodes_[inode].synced = content;
    liveEntries_[path] = syncedEntries_[path] = inode;
}

int SimulatedDisk::readFile(const std::string& path, std::string& content, std::size_t limit) {
    if (int error = begin("read")) return error;
    auto entry = liveEntries_.find(path);
    if (entry == liveEntries_.end()) return ENOENT;
    // A file of exactly `limit` bytes is still read; on any error `content` is left as it was.
    if (inodes_[entry->second].live.size() > limit) return EFBIG;
    content = inodes_[entry->second].live;
    return 0;
}

int SimulatedDisk::create(const std::string& path, int& handle) {
    if (int error = begin("create")) return error;
    if (liveEntries_.count(path)) return EEXIST;
    int inode = newInode({});
    // Only the live entry is made, so surviving the harshest crash takes both sync() for the
    // contents and syncDirectory() for the name.
    liveEntries_[path] = inode;
    handle = nextHandle_++;
    openHandles_[handle] = inode;
    return 0;
}

int SimulatedDisk::write(int handle, std::string_view bytes) {
    auto open = openHandles_.find(handle);
    int error = begin("write");
    // A planned failure stores the first half, rounded down: "hello" leaves "he". A crash stores
    // nothing.
    if (error != 0 && !crashed_ && open != openHandles_.end()) {
        inodes_[open->second].live.append(bytes.substr(0, bytes.size() / 2));
    }
    if (error) return error;
    if (open == openHandles_.end()) return EBADF;
    inodes_[open->second].live.append(bytes);
    return 0;
}

int SimulatedDisk::sync(int handle) {
    if (int error = begin("sync")) return error;
    auto open = openHandles_.find(handle);
    if (open == openHandles_.end()) return EBADF;
    inodes_[open->second].synced = inodes_[open->second].live;
    return 0;
}

int SimulatedDisk::close(int handle) {
    // Locks are released before begin(), so this is uncounted and works after a crash. Files and
    // locks draw from one handle counter, so a number is never in both maps.
    if (lockHandles_.erase(handle) > 0) return 0;
    // A close releases the handle even when it reports an error.
    bool known = openHandles_.erase(handle) > 0;
    if (int error = begin("close")) return error;
    return known ? 0 : EBADF;
}

int SimulatedDisk::rename(const std::string& from, const std::string& to) {
    if (int error = begin("rename")) return error;
    auto entry = liveEntries_.find(from);
    if (entry == liveEntries_.end()) return ENOENT;
    // Read before the erase, which invalidates `entry`. An existing `to` is replaced, but its
    // inode stays for handles still open on it.
    int inode = entry->second;
    liveEntries_.erase(entry);
    liveEntries_[to] = inode;
    return 0;
}

int SimulatedDisk::renameNoReplace(const std::string& from, const std::string& to) {
    if (int error = begin("rename without replacing")) return error;
    if (!liveEntries_.count(from)) return ENOENT;
    if (liveEntries_.count(to)) return EEXIST;
    liveEntries_[to] = liveEntries_[from];
    liveEntries_.erase(from);
    return 0;
}

int SimulatedDisk::link(const std::string& from, const std::string& to) {
    if (int error = begin("link")) return error;
    // Tested after begin(), so a refused link still counts as an operation and a planned fault
    // takes precedence.
    if (linkError_) return linkError_;
    auto entry = liveEntries_.find(from);
    if (entry == liveEntries_.end()) return ENOENT;
    if (liveEntries_.count(to)) return EEXIST;
    liveEntries_[to] = entry->second;
    return 0;
}

int SimulatedDisk::unlink(const std::string& path) {
    if (int error = begin("unlink")) return error;
    // The synced entry stays until syncDirectory(), so a crash before that can bring the file
    // back.
    return liveEntries_.erase(path) > 0 ? 0 : ENOENT;
}

int SimulatedDisk::syncDirectory(const std::string&) {
    if (int error = begin("sync directory")) return error;
    // Syncs names, not contents: a file never synced itself can come back empty under its new
    // name.
    syncedEntries_ = liveEntries_;
    return 0;
}

int SimulatedDisk::lock(const std::string& path, int& handle) {
    for (const auto& held : lockHandles_)
        if (held.second == path) return EWOULDBLOCK;
    handle = nextHandle_++;
    lockHandles_[handle] = path;
    return 0;
}

}  // namespace test
