// Memory for the engine's small blocks that come and go while a game plays (an
// action and the steps of an action): a block given back is kept for the next
// request of its size instead of going back to the heap, so a scene that has
// run for a moment makes no heap allocation in a frame. Blocks are taken and
// given back on the game's thread only.
#pragma once

#include <cstddef>

namespace engine {

// At least `bytes` bytes, aligned for any type.
void* takeBlock(std::size_t bytes);
// A block from takeBlock (null does nothing).
void giveBackBlock(void* block);

// The same blocks for standard containers, for the engine's lists that a
// frame may grow: std::vector<T, BlockAllocator<T>>.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}
    T* allocate(std::size_t n) {
        // T may be a pointer (a hash table's buckets), which is no mistake here.
        return static_cast<T*>(takeBlock(n * sizeof(T)));  // NOLINT(bugprone-sizeof-expression)
    }
    void deallocate(T* block, std::size_t) { giveBackBlock(block); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
