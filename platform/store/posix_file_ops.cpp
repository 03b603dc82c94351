// FileOps on the real file system through POSIX calls.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/durable_write.h"
#include "platform/store/file_ops.h"

namespace store {
namespace {

constexpr mode_t kPrivateMode = 0600;

// The errno of a failed call, never 0 even should the call forget to set it.
int lastError() { return errno != 0 ? errno : EIO; }

// 0 for a regular file of at most `limit` bytes, else why it is not read.
int regularWithin(const struct stat& info, std::size_t limit) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) return EFBIG;
    return 0;
}

Entry::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return Entry::Regular;
    if (S_ISDIR(mode)) return Entry::Directory;
    return Entry::Special;
}

// A regular file or a symbolic link: the only entries the game ever removes.
int removable(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return lastError();
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) ? 0 : EINVAL;
}

class PosixFileOps final : public FileOps {
public:
    int inspect(const std::string& path, Entry& entry) override {
        entry = {};
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : lastError();
        entry.link = S_ISLNK(info.st_mode);
        if (entry.link && ::stat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : lastError();
        entry.kind = kindOf(info.st_mode);
        entry.ours = info.st_uid == ::geteuid();
        entry.size = entry.kind == Entry::Regular ? static_cast<std::uintmax_t>(info.st_size) : 0;
        return 0;
    }

    std::string resolved(const std::string& path) override {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string result = real;
            std::free(real);
            return result;
        }
        char* real = ::realpath(directoryOf(path).c_str(), nullptr);
        if (!real) return path;
        const std::string name = path.substr(path.find_last_of('/') + 1);  // npos + 1 is 0: the whole bare name
        std::string result = std::string(real) + (std::string_view(real) == "/" ? "" : "/") + name;
        std::free(real);
        return result;
    }

    int readFile(const std::string& path, std::string& content, std::size_t limit) override {
        // The kind is checked before opening, so that a FIFO or a device is
        // never opened at all, and again on what was opened.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return lastError();
        if (int error = regularWithin(info, limit)) return error;
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return lastError();
        int error = ::fstat(fd, &info) != 0 ? lastError() : regularWithin(info, limit);
        content.clear();
        char buffer[8192];
        while (error == 0) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                content.append(buffer, static_cast<std::size_t>(got));
                if (content.size() > limit) error = EFBIG;  // it grew while being read
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                error = lastError();
            }
        }
        ::close(fd);
        return error;
    }

    int create(const std::string& path, int& handle) override {
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode);
        if (handle < 0) return lastError();
        ::fchmod(handle, kPrivateMode);  // the umask may have narrowed it; some file systems have no modes at all
        return 0;
    }

    int write(int handle, std::string_view bytes) override {
        while (!bytes.empty()) {
            ssize_t done = ::write(handle, bytes.data(), bytes.size());
            if (done < 0) {
                if (errno == EINTR) continue;
                return lastError();
            }
            bytes.remove_prefix(static_cast<std::size_t>(done));
        }
        return 0;
    }

    int sync(int handle) override { return ::fsync(handle) == 0 ? 0 : lastError(); }

    int close(int handle) override { return ::close(handle) == 0 ? 0 : lastError(); }

    // Replaces only a file or a link: a FIFO, a device or a socket at `to` stays.
    int rename(const std::string& from, const std::string& to) override {
        if (int error = removable(to); error != 0 && error != ENOENT) return error;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : lastError();
    }

    int renameNoReplace(const std::string& from, const std::string& to) override {
#ifdef RENAME_NOREPLACE  // a C library without renameat2 goes straight to the fallback
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return lastError();
#endif
        // A file system without the flag: a second name then removing the first
        // never replaces an existing file either.
        if (int error = link(from, to)) return error;
        return unlink(from);
    }

    int link(const std::string& from, const std::string& to) override {
        return ::link(from.c_str(), to.c_str()) == 0 ? 0 : lastError();
    }

    int unlink(const std::string& path) override {
        if (int error = removable(path)) return error;
        return ::unlink(path.c_str()) == 0 ? 0 : lastError();
    }

    int syncDirectory(const std::string& directory) override {
        int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        int error = ::fsync(fd) == 0 ? 0 : lastError();
        ::close(fd);
        return error;
    }

    int lock(const std::string& path, int& handle) override {
        // Never opens a FIFO or a device (which may wait, or act on being
        // opened): only a regular file is, and it is checked again once open.
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return S_ISLNK(info.st_mode) ? ELOOP : EINVAL;
        handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kPrivateMode);
        if (handle < 0) return lastError();
        if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(handle);
            handle = -1;
            return EINVAL;
        }
        while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            int error = lastError();
            ::close(handle);
            handle = -1;
            return error == EAGAIN ? EWOULDBLOCK : error;
        }
        return 0;
    }
};

}  // namespace

FileOps& FileOps::posix() {
    static PosixFileOps ops;
    return ops;
}

}  // namespace store
