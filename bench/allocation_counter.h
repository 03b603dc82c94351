// Counts heap allocations made by the benchmark process, so a benchmark can
// report allocations per frame in steady state.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
}
