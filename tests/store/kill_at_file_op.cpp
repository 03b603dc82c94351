// Preloaded (LD_PRELOAD) into a real game binary by the simulator's kill loop:
// counts the program's file operations on paths under WB_KILL_DIR (opening,
// writing, syncing, locking and closing such files; renaming, linking and
// removing them) and kills the process with SIGKILL right before operation
// number WB_KILL_AT, as a power cut or a killed process would stop it there.
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kMaxFd = 4096;
std::atomic<bool> watched[kMaxFd];
std::atomic<long> operations{0};

const char* directory() {
    static const char* dir = std::getenv("WB_KILL_DIR");
    return dir;
}

long killAt() {
    static const long at = std::getenv("WB_KILL_AT") ? std::atol(std::getenv("WB_KILL_AT")) : 0;
    return at;
}

bool inDirectory(const char* path) {
    const char* dir = directory();
    return dir && path && std::strncmp(path, dir, std::strlen(dir)) == 0;
}

bool isWatched(int fd) { return fd >= 0 && fd < kMaxFd && watched[fd]; }

// One operation of the program on the watched files: the one to die before, or not.
void count() {
    if (++operations == killAt()) ::kill(::getpid(), SIGKILL);
}

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int watch(int fd) {
    if (fd >= 0 && fd < kMaxFd) watched[fd] = true;
    return fd;
}

}  // namespace

// The build hides symbols by default; these must replace the C library's.
#define WB_REPLACES_LIBC __attribute__((visibility("default")))

extern "C" {

WB_REPLACES_LIBC int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    static auto real = next<int (*)(const char*, int, ...)>("open");
    if (!inDirectory(path)) return real(path, flags, mode);
    count();
    return watch(real(path, flags, mode));
}

// The same function under its large-file name.
WB_REPLACES_LIBC int open64(const char* path, int flags, ...) __attribute__((alias("open")));

WB_REPLACES_LIBC ssize_t write(int fd, const void* bytes, size_t size) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (isWatched(fd)) count();
    return real(fd, bytes, size);
}

WB_REPLACES_LIBC int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    if (isWatched(fd)) count();
    return real(fd);
}

WB_REPLACES_LIBC int flock(int fd, int operation) {
    static auto real = next<int (*)(int, int)>("flock");
    if (isWatched(fd)) count();
    return real(fd, operation);
}

WB_REPLACES_LIBC int close(int fd) {
    static auto real = next<int (*)(int)>("close");
    if (isWatched(fd)) {
        count();
        watched[fd] = false;
    }
    return real(fd);
}

WB_REPLACES_LIBC int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    if (inDirectory(from) || inDirectory(to)) count();
    return real(from, to);
}

WB_REPLACES_LIBC int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    if (inDirectory(from) || inDirectory(to)) count();
    return real(fromDir, from, toDir, to, flags);
}

WB_REPLACES_LIBC int link(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("link");
    if (inDirectory(from) || inDirectory(to)) count();
    return real(from, to);
}

WB_REPLACES_LIBC int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    if (inDirectory(path)) count();
    return real(path);
}

}  // extern "C"
