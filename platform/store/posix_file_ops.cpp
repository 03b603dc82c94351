// FileOps on the real file system through POSIX calls.
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "platform/store/file_ops.h"

namespace store {
namespace {

// The errno of a failed call, never 0 even should the call forget to set it.
int lastError() { return errno != 0 ? errno : EIO; }

class PosixFileOps final : public FileOps {
public:
    int readFile(const std::string& path, std::string& content) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return lastError();
        content.clear();
        char buffer[8192];
        int error = 0;
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                content.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                error = lastError();
                break;
            }
        }
        ::close(fd);
        return error;
    }

    int create(const std::string& path, int& handle) override {
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return handle < 0 ? lastError() : 0;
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

    int rename(const std::string& from, const std::string& to) override {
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

    int unlink(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : lastError(); }

    int syncDirectory(const std::string& directory) override {
        int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        int error = ::fsync(fd) == 0 ? 0 : lastError();
        ::close(fd);
        return error;
    }
};

}  // namespace

FileOps& FileOps::posix() {
    static PosixFileOps ops;
    return ops;
}

}  // namespace store
