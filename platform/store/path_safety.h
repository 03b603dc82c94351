// The one rule for every path the game writes (the save and its companions,
// the desktop settings, recordings, captures, screenshots): the game writes
// over nothing but a regular file, and moves aside only a file it could have
// written itself. A folder, a FIFO, a device or a socket is never opened,
// moved or replaced.
#pragma once

#include <cstddef>
#include <string>

#include "platform/store/file_ops.h"

namespace store {

// Why the game must not write at `path`, in a few words ("it is a folder");
// empty when nothing is there or a regular file is (directly or through a link).
std::string refusalToWrite(FileOps& ops, const std::string& path);

// Whether the file at `path` is one the game could have written: a regular
// file of the user it runs as, of at most `limit` bytes.
bool couldBeOurs(FileOps& ops, const std::string& path, std::size_t limit);

}  // namespace store
