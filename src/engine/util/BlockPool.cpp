/*
 * Serves small blocks from per-thread free lists, one for each 16-byte size class, and carves new
 * ones off 64 KiB regions when a list is empty. Release pushes a block onto the list of the
 * releasing thread. The shared lock is taken only to add a region or read the total, so recycling
 * needs none. Blocks carry no header, so a caller must release with the size it asked for.
 */
#include "engine/util/BlockPool.h"

#include <cstdint>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kClasses = BlockPool::kLargest / BlockPool::kStep;
constexpr std::size_t kRegionBytes = 64 * 1024;

// Regions are shared by all threads and kept for the process, so a block released on another
// thread or after its thread ended is never dangling.
struct Regions {
    std::mutex lock;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t reserved = 0;
};
Regions& AllRegions() {
    static Regions* regions = new Regions();  // outlives every thread's pool
    return *regions;
}

// The link is stored in the free block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};

struct ThreadPool {
    FreeBlock* free[kClasses] = {};
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;

    std::byte* Carve(std::size_t bytes) {
        // Both pointers start null, so a thread's first call reserves a region. The tail of the
        // old region, at most 2032 bytes, is not used again.
        if (static_cast<std::size_t>(end - cursor) < bytes) {
            Regions& r = AllRegions();
            std::lock_guard guard(r.lock);
            r.blocks.push_back(std::make_unique<std::byte[]>(kRegionBytes));
            r.reserved += kRegionBytes;
            cursor = r.blocks.back().get();
            end = cursor + kRegionBytes;
            POOL_POISON(cursor, kRegionBytes);
        }
        std::byte* p = cursor;
        cursor += bytes;
        return p;
    }
};
thread_local ThreadPool pool;

// Sizes 0 to 16 give class 0, 17 gives 1 and 2048 gives 127, the last.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kStep; }

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = ClassOf(bytes);
    const std::size_t size = (c + 1) * kStep;
    FreeBlock* b = pool.free[c];
    if (b) {
        // Must come before the link is read, since Release poisoned the whole block.
        POOL_UNPOISON(b, size);
        pool.free[c] = b->next;
        return b;
    }
    std::byte* p = pool.Carve(size);
    POOL_UNPOISON(p, size);
    return p;
}

void BlockPool::Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargest) return ::operator delete(block);
    const std::size_t c = ClassOf(bytes);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = pool.free[c];
    pool.free[c] = b;
    POOL_POISON(b, (c + 1) * kStep);
}

std::size_t BlockPool::ReservedBytes() {
    Regions& r = AllRegions();
    std::lock_guard guard(r.lock);
    return r.reserved;
}

}  // namespace engine
