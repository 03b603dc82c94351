// The few file operations the durable store performs, behind an interface so
// that tests can simulate crashes, I/O errors and odd file systems at any one
// of them. Every call returns 0 on success or an errno value (EIO, ENOSPC,
// ENOENT...).
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

namespace store {

class FileOps {
public:
    virtual ~FileOps() = default;

    // The whole content of a regular file of at most `limit` bytes, following a
    // symbolic link. Nothing else is read: EISDIR for a directory, EINVAL for a
    // FIFO, a device or a socket (without waiting on it), EFBIG when larger.
    virtual int readFile(const std::string& path, std::string& content, std::size_t limit) = 0;
    // Creates a new file for writing, readable and writable by its owner only
    // whatever the umask; never through a symbolic link (EEXIST if anything
    // is already at `path`). `handle` identifies it afterwards.
    virtual int create(const std::string& path, int& handle) = 0;
    virtual int write(int handle, std::string_view bytes) = 0;
    virtual int sync(int handle) = 0;
    // Also releases a lock taken by lock().
    virtual int close(int handle) = 0;
    // Replaces `to` by `from` atomically.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Moves `from` to `to` only if `to` does not exist yet (EEXIST otherwise).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // A second name for an existing file (EEXIST if `to` exists). File systems
    // without hard links refuse it (EPERM, EOPNOTSUPP, EMLINK or ENOSYS).
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // Makes the directory's entries (creations, renames, removals) durable;
    // also tells whether the directory can be opened at all.
    virtual int syncDirectory(const std::string& directory) = 0;
    // Takes the exclusive lock on the lock file at `path` (created if need be)
    // without waiting: EWOULDBLOCK while another holder has it. The lock lasts
    // until `handle` is closed or the process ends.
    virtual int lock(const std::string& path, int& handle) = 0;

    // The operating system's own files.
    static FileOps& posix();
};

// Whether a failed link() only means the file system has no hard links.
inline bool linksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

}  // namespace store
