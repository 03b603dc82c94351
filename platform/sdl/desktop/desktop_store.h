// The store the desktop game keeps its values in.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/services.h"

namespace sdl {

// The durable save at `file`, written on the store's writer thread where the
// platform has one. An unreadable save is kept aside and the game starts afresh. When the user data folder cannot hold
// a save (or there is none: `file` empty) the game keeps its values in memory and says so once; a file the player named
// with --store that cannot be used is an error instead: null, after saying why.
std::unique_ptr<engine::KeyValueStore> openStore(const std::filesystem::path& file, bool namedByPlayer);

}  // namespace sdl
