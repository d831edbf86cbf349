#pragma once
// Recycled memory for the scene's small, short-lived blocks: objects, components and their
// lists. A floor's client is made from its template and destroyed at the end of its track
// several times a second; with the pool its 40-odd blocks come back from free lists instead of
// the heap, so a steady frame allocates nothing. The objects themselves are built fresh in the
// recycled memory: construction, Awake, OnEnable and Start run as for any new object.
//
// Blocks are sized in steps of 16 bytes up to kLargest; larger ones go to the heap. The free
// lists are per thread and the memory is never given back to the system (a steady game reuses
// it; its peak is what the busiest city needed). A block may be released on another thread
// than the one that took it: it joins that thread's lists.
#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace engine {

class BlockPool {
  public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 2048;

    static void* Allocate(std::size_t bytes);
    static void Release(void* block, std::size_t bytes) noexcept;

    // Bytes this process has reserved for the pool from the heap, all threads.
    static std::size_t ReservedBytes();
};

// A standard allocator over the pool, for the scene's lists.
template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > BlockPool::kStep) {
            return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
        } else {
            if (n > BlockPool::kLargest / sizeof(T))
                return static_cast<T*>(::operator new(n * sizeof(T)));
            return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
        }
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > BlockPool::kStep) {
            ::operator delete (p, std::align_val_t{alignof(T)});
        } else {
            if (n > BlockPool::kLargest / sizeof(T)) return ::operator delete(p);
            BlockPool::Release(p, n * sizeof(T));
        }
    }
    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

template <typename T>
using PooledVector = std::vector<T, PoolAllocator<T>>;
// For texts of components that are made in play and may outgrow the short-string buffer.
using PooledString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

// Class-wide `new` and `delete` over the pool; a class that uses them is sized at its most
// derived type (virtual destructors pass the right size to the sized delete).
#define ENGINE_POOLED_NEW                                                                         \
    static void* operator new(std::size_t bytes) { return ::engine::BlockPool::Allocate(bytes); } \
    static void operator delete(void* p, std::size_t bytes) noexcept {                            \
        ::engine::BlockPool::Release(p, bytes);                                                   \
    }                                                                                             \
    static void* operator new(std::size_t bytes, std::align_val_t a) {                            \
        return ::operator new(bytes, a);                                                          \
    }                                                                                             \
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {              \
        ::operator delete(p, a);                                                                  \
    }

}  // namespace engine
