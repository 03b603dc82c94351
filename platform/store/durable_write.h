// The durable recipe for replacing a small file, shared by the save store and
// the desktop's settings: the new text goes to a temporary file beside it
// (created afresh, never through a link), is synced, renamed over the file,
// and the directory is synced, so a crash leaves the old file or the new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/store/file_ops.h"

namespace store {

// What a failed write stopped at; error 0 when everything succeeded.
struct WriteOutcome {
    int error = 0;
    const char* step = "";  // the operation that failed ("create", "rename"...)
    bool replaced = false;  // the new file is in place (only its directory sync may have failed)
    bool ok() const { return error == 0; }
};

// Writes `bytes` to a new file at `path`, synced and closed: a stale file or
// link left there is removed first. On failure the new file is removed again.
WriteOutcome writeNewFile(FileOps& ops, const std::string& path, std::string_view bytes);

// Replaces `path` by `bytes` through the temporary file `temporary`;
// `beforeReplace`, when given, runs once the temporary is durable and may
// stop the replacement by failing.
WriteOutcome replaceFile(FileOps& ops, const std::string& path, const std::string& temporary, std::string_view bytes,
                         const std::function<WriteOutcome()>& beforeReplace = {});

// The folder a path names its file in ("." for a bare name).
std::string directoryOf(const std::string& path);

}  // namespace store
