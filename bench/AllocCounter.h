#pragma once
// Counts heap allocations made by the benchmark process (global operator new is replaced).
#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<std::size_t> allocations;
}
