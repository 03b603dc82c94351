// Memory for the engine's small blocks that come and go while a game plays (an
// action and the steps of an action): a block given back is kept for the next
// request of its size instead of going back to the heap, so a scene that has
// run for a moment makes no heap allocation in a frame. Blocks are taken and
// given back on the game's thread only.
#pragma once

#include <cstddef>
#include <memory_resource>

namespace engine {

// At least `bytes` bytes, aligned for any type.
void* takeBlock(std::size_t bytes);
// A block from takeBlock (null does nothing).
void giveBackBlock(void* block);

// The same blocks for standard containers (std::pmr), for the engine's lists
// that a frame may grow.
std::pmr::memory_resource& blockPool();

}  // namespace engine
