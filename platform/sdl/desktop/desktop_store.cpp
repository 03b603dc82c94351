/*
 * Loads the save before handing it out, so a caller never gets a durable store whose load failed;
 * what replaces it depends on who chose the file.
 */
#include "platform/sdl/desktop/desktop_store.h"

#include <cstdio>

#include "platform/sdl/desktop/platform_seams.h"
#include "platform/store/durable_store.h"
#include "platform/store/memory_store.h"

namespace sdl {

std::unique_ptr<engine::KeyValueStore> openStore(const std::filesystem::path& file, bool namedByPlayer) {
    if (!file.empty()) {
        const auto writing = savesOnAWriterThread() ? store::DurableStore::Writing::OnAWriterThread
                                                    : store::DurableStore::Writing::OnTheCaller;
        auto saves = std::make_unique<store::DurableStore>(file.string(), saveFileOps(), writing);
        store::LoadResult loaded = saves->load();
        // Printed before the result is judged, so a usable save can warn too, and a null return
        // has its reason on stderr first.
        if (!loaded.warning.empty()) std::fprintf(stderr, "%s\n", loaded.warning.c_str());
        // A store that fails here is destroyed at the end of this block, before the memory store
        // is made.
        if (loaded.usable()) return saves;
        if (namedByPlayer) return nullptr;
    }
    std::fprintf(stderr,
                 "warning: there is no writable folder to keep the game in; it plays, but nothing will be saved\n");
    return std::make_unique<store::MemoryStore>(store::MemoryStore::Kept::No);
}

}  // namespace sdl
