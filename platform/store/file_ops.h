// The few file operations the durable store performs, behind an interface so
// that tests can simulate crashes, I/O errors and odd file systems at any one
// of them. Every call returns 0 on success or an errno value (EIO, ENOSPC,
// ENOENT...).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace store {

// What is at a path, found without opening it.
struct Entry {
    enum Kind { None, Regular, Directory, Special };  // Special: a FIFO, a device or a socket
    Kind kind = None;                                 // of the link's target when `link`; None for a link to nothing
    bool link = false;                                // the path itself is a symbolic link
    bool ours = false;                                // owned by the user the game runs as
    std::uintmax_t size = 0;                          // of a regular file
    bool exists() const { return kind != None; }
};

class FileOps {
public:
    virtual ~FileOps() = default;

    // What is at `path` (following a symbolic link); 0, or an errno other than
    // ENOENT when it cannot be told (a missing path is an Entry of kind None).
    virtual int inspect(const std::string& path, Entry& entry) = 0;
    // `path` with every symbolic link in it resolved, so that two names of one
    // file give the same answer; for a file not made yet, its folder's. Where
    // nothing can be resolved, `path` as it stands.
    virtual std::string resolved(const std::string& path) = 0;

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
    // Replaces `to` by `from` atomically; only a file or a link is ever
    // replaced (EINVAL for anything else at `to`).
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Moves `from` to `to` only if `to` does not exist yet (EEXIST otherwise).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // A second name for an existing file (EEXIST if `to` exists). File systems
    // without hard links refuse it (EPERM, EOPNOTSUPP, EMLINK, ENOSYS...).
    virtual int link(const std::string& from, const std::string& to) = 0;
    // Removes a file or a symbolic link; anything else (a folder, a FIFO, a
    // device, a socket) is refused with EINVAL and left where it is.
    virtual int unlink(const std::string& path) = 0;
    // Makes the directory's entries (creations, renames, removals) durable;
    // also tells whether the directory can be opened at all.
    virtual int syncDirectory(const std::string& directory) = 0;
    // Takes the exclusive lock on the lock file at `path` (created if need be)
    // without waiting: EWOULDBLOCK while another holder has it; EINVAL when
    // something other than a regular file is there (it is not opened). The lock lasts
    // until `handle` is closed or the process ends.
    virtual int lock(const std::string& path, int& handle) = 0;

    // The operating system's own files.
    static FileOps& posix();
};

}  // namespace store
