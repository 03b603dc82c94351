// The game's side of the save every tab of the game on a site shares (the
// page's side is saves_prejs.js): the page hands over the save as IndexedDB
// holds it now, the game's store merges its own changes into it and saves the
// result, which the page then writes back and confirms.
#include <string>

#include <emscripten.h>

#include "engine/runtime.h"
#include "platform/store/durable_store.h"

namespace {

std::string latestSave;

store::DurableStore* durableStore() { return dynamic_cast<store::DurableStore*>(&engine::store()); }

}  // namespace

extern "C" {

// Room for the latest save of `length` bytes, which the page copies there
// before wbMergeSave(); null when there is nothing to copy (no save, or one
// larger than any save the game reads).
EMSCRIPTEN_KEEPALIVE char* wbSaveBuffer(int length) {
    const bool readable = length > 0 && length <= static_cast<int>(store::DurableStore::kMaxFileBytes);
    latestSave.assign(readable ? static_cast<std::size_t>(length) : 0, '\0');
    return readable ? latestSave.data() : nullptr;
}

// Merges the game's changes into the latest save (-1 bytes long when there is
// none yet; one too large to read counts as unreadable). 0 when the game keeps
// no save at all, 1 when the merge is done, -1 when the latest save could not
// be read and the game's own values replace it.
EMSCRIPTEN_KEEPALIVE int wbMergeSave(int length) {
    store::DurableStore* saves = durableStore();
    if (!saves) return 0;
    if (length < 0) return saves->mergeLatest(std::nullopt) ? 1 : -1;
    return saves->mergeLatest(latestSave) ? 1 : -1;
}

// The last merge is in IndexedDB.
EMSCRIPTEN_KEEPALIVE void wbMergeWritten() {
    if (store::DurableStore* saves = durableStore()) saves->mergeWritten();
}

// Whether IndexedDB keeps the save (0: there is none, it would not open, or
// writing failed); the game shows its progress note while it does not.
EMSCRIPTEN_KEEPALIVE void wbSavesKept(int kept) {
    if (store::DurableStore* saves = durableStore()) saves->setSharedSaveKept(kept != 0);
}
}
