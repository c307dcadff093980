#pragma once
#include <cstddef>

namespace engine {

// Blocks of memory reused instead of returned to the heap, for the records play makes and ends all
// the time (routine frames and states, event subscriptions), so a steady game allocates nothing once
// it has held as many at once before. Blocks are kept per size class of `Granule` bytes up to
// `LargestPooled`; a bigger block comes from the heap as usual and is counted. Main thread only,
// like everything that makes these records. Process-wide rather than per runtime, because a routine
// object or an event (and so its blocks) may be made before a runtime exists or outlive it.
class BlockPool {
public:
    static constexpr std::size_t Granule = 32;
    static constexpr std::size_t LargestPooled = 4096;
    struct Counts {
        unsigned long long taken = 0;     // blocks handed out from the pool
        unsigned long long made = 0;      // blocks the pool had to get from the heap
        unsigned long long oversize = 0;  // blocks too big for the pool, straight from the heap
    };
    static void* Take(std::size_t bytes);
    static void Give(void* block, std::size_t bytes) noexcept;
    static const Counts& Stats();
};

// An allocator over the pool, for the standard library's containers and shared blocks.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
