// The engine's pool of small blocks: every size is usable in full and aligned
// for any type, and a block given back is the one handed out next for its size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/block_pool.h"

namespace {

TEST(BlockPool, EverySizeIsUsableInFullAndAlignedForAnyType) {
    for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{47}, std::size_t{48}, std::size_t{49},
                              std::size_t{2000}, std::size_t{8176}, std::size_t{8177}, std::size_t{100000}}) {
        void* block = engine::takeBlock(bytes);
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << bytes;
        std::memset(block, 0xAB, bytes);  // AddressSanitizer checks the whole block is ours
        engine::giveBackBlock(block);
    }
    engine::giveBackBlock(nullptr);
}

TEST(BlockPool, ABlockGivenBackIsHandedOutAgainForItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer every block goes back to the heap";
#endif
    void* first = engine::takeBlock(100);
    engine::giveBackBlock(first);
    void* again = engine::takeBlock(90);  // the same size class
    EXPECT_EQ(again, first);
    void* other = engine::takeBlock(100);  // none kept now: a new one
    EXPECT_NE(other, first);
    engine::giveBackBlock(again);
    engine::giveBackBlock(other);
}

TEST(BlockPool, StandardContainersGrowInIt) {
    std::vector<int, engine::BlockAllocator<int>> numbers;
    for (int i = 0; i < 5000; ++i) numbers.push_back(i);
    EXPECT_EQ(numbers[4999], 4999);
}

}  // namespace
