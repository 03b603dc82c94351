// The checks behind the game's rule for the paths it writes.
#include "platform/store/path_safety.h"

#include <cstring>

namespace store {

std::string refusalToWrite(FileOps& ops, const std::string& path) {
    Entry entry;
    // A failed inspection refuses the path too; a missing file is no failure, as inspect then
    // returns 0 with kind None.
    if (int error = ops.inspect(path, entry))
        return std::string("it cannot be looked at (") + std::strerror(error) + ")";
    switch (entry.kind) {
    // A link to nothing also arrives as None, so it passes.
    case Entry::None:
    case Entry::Regular: return {};
    case Entry::Directory: return entry.link ? "it is a link to a folder" : "it is a folder";
    case Entry::Special:
        return entry.link ? "it is a link to a FIFO, a device or a socket" : "it is a FIFO, a device or a socket";
    }
    return {};
}

bool couldBeOurs(FileOps& ops, const std::string& path, std::size_t limit) {
    Entry entry;
    // Owner and size are those of a link's target; exactly `limit` bytes still counts.
    return ops.inspect(path, entry) == 0 && entry.kind == Entry::Regular && entry.ours && entry.size <= limit;
}

}  // namespace store
