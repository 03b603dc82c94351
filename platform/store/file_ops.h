// The few file operations the durable store performs, behind an interface so
// that tests can simulate crashes and I/O errors at any one of them. Every
// call returns 0 on success or an errno value (EIO, ENOSPC, ENOENT...).
#pragma once

#include <string>
#include <string_view>

namespace store {

class FileOps {
public:
    virtual ~FileOps() = default;

    // The whole content of a file.
    virtual int readFile(const std::string& path, std::string& content) = 0;
    // Creates or truncates a file for writing; `handle` identifies it afterwards.
    virtual int create(const std::string& path, int& handle) = 0;
    virtual int write(int handle, std::string_view bytes) = 0;
    virtual int sync(int handle) = 0;
    virtual int close(int handle) = 0;
    // Replaces `to` by `from` atomically.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Moves `from` to `to` only if `to` does not exist yet (EEXIST otherwise).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // A second name for an existing file (EEXIST if `to` exists).
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // Makes the directory's entries (creations, renames, removals) durable;
    // also tells whether the directory can be opened at all.
    virtual int syncDirectory(const std::string& directory) = 0;

    // The operating system's own files.
    static FileOps& posix();
};

}  // namespace store
