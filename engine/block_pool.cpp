#include "engine/block_pool.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine {
namespace {

// Each block carries its size class in a header in front of what it hands out,
// at least 16 bytes and a multiple of the heap's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t) < 16 ? 16 : alignof(std::max_align_t);
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 128;  // blocks of up to 8 KB are kept; larger ones go back to the heap
constexpr std::uint32_t kUnpooled = kClasses;

// Under AddressSanitizer every block goes back to the heap, so a block used
// after it was given back is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& freeLists() {
    // Never destroyed: blocks may be given back while other statics go at exit.
    static auto* lists = new std::array<FreeBlock*, kClasses>{};
    return *lists;
}

// The class sits behind the free list's link, which a kept block's header starts with.
constexpr std::size_t kClassAt = 8;
static_assert(sizeof(FreeBlock) <= kClassAt && kClassAt + sizeof(std::uint32_t) <= kHeader);
std::uint32_t& classOf(std::byte* header) { return *reinterpret_cast<std::uint32_t*>(header + kClassAt); }

}  // namespace

void* takeBlock(std::size_t bytes) {
    const std::size_t sizeClass = (bytes + kHeader + kClassBytes - 1) / kClassBytes - 1;
    std::byte* header;
    if (sizeClass >= kClasses || !kKeepBlocks) {
        header = static_cast<std::byte*>(::operator new(bytes + kHeader));
        classOf(header) = kUnpooled;
    } else if (FreeBlock* kept = freeLists()[sizeClass]) {
        freeLists()[sizeClass] = kept->next;
        header = reinterpret_cast<std::byte*>(kept);
    } else {
        header = static_cast<std::byte*>(::operator new((sizeClass + 1) * kClassBytes));
        classOf(header) = static_cast<std::uint32_t>(sizeClass);
    }
    return header + kHeader;
}

void giveBackBlock(void* block) {
    if (!block) return;
    std::byte* header = static_cast<std::byte*>(block) - kHeader;
    const std::uint32_t sizeClass = classOf(header);
    if (sizeClass == kUnpooled) {
        ::operator delete(header);
        return;
    }
    auto* kept = reinterpret_cast<FreeBlock*>(header);
    kept->next = freeLists()[sizeClass];
    freeLists()[sizeClass] = kept;
}

}  // namespace engine
