// The write, sync and rename steps of the durable recipe.
#include "platform/store/durable_write.h"

#include <cerrno>

namespace store {

// Writes bytes to a fresh file and swaps it in by rename, reporting the first step that failed.
// replaceFile() has writeNewFile() sync and close the temporary before the rename, so the final
// name never refers to data still unsynced, then syncs the directory that directoryOf() takes from
// the path.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

WriteOutcome writeNewFile(FileOps& ops, const std::string& path, std::string_view bytes) {
    if (int error = ops.unlink(path); error != 0 && error != ENOENT) return {error, "remove stale file"};
    int handle = -1;
    if (int error = ops.create(path, handle)) return {error, "create"};
    // `open` is false once close() has been called, since a handle must not be closed twice; the
    // partial file is removed either way.
    auto abandon = [&](int error, const char* step, bool open) {
        if (open) ops.close(handle);
        ops.unlink(path);
        return WriteOutcome{error, step};
    };
    if (int error = ops.write(handle, bytes)) return abandon(error, "write", true);
    if (int error = ops.sync(handle)) return abandon(error, "sync", true);
    if (int error = ops.close(handle)) return abandon(error, "close", false);
    return {};
}

WriteOutcome replaceFile(FileOps& ops, const std::string& path, const std::string& temporary, std::string_view bytes,
                         const std::function<WriteOutcome()>& beforeReplace) {
    if (WriteOutcome written = writeNewFile(ops, temporary, bytes); !written.ok()) return written;
    auto abandon = [&](WriteOutcome failed) {
        ops.unlink(temporary);
        return failed;
    };
    if (beforeReplace) {
        if (WriteOutcome prepared = beforeReplace(); !prepared.ok()) return abandon(prepared);
    }
    if (int error = ops.rename(temporary, path)) return abandon({error, "rename"});
    // The rename has already happened, so there is no temporary to remove, and `replaced` is true
    // beside the error.
    if (int error = ops.syncDirectory(directoryOf(path))) return {error, "sync directory", true};
    return {0, "", true};
}

}  // namespace store
