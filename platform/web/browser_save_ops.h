// The save's file operations in the browser. The save file lives in a folder
// of the page's memory that the page fills from IndexedDB before the game
// starts; each completed save is merged into IndexedDB at once (see
// saves_prejs.js), so a reload or a closed tab keeps everything but the last
// moment.
#pragma once

#include "platform/store/file_ops.h"

namespace web {

// The file system has no atomic no-replace rename (nor hard links), but the
// page has a single thread: a check then a rename does the same job there.
store::FileOps& browserSaveOps();

}  // namespace web
