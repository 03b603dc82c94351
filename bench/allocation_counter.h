// Counts heap allocations made by the benchmark process and the heap bytes it
// holds, so a benchmark can report allocations per frame in steady state and
// the memory its workload holds.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
std::uint64_t heldBytes();
}  // namespace bench
