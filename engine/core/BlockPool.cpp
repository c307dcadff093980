#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FROG_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FROG_POOL_POISONS 1
#endif
#endif
#ifdef FROG_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

constexpr std::size_t PoolClasses = BlockPool::LargestPooled / BlockPool::Granule;
// Blocks of a class are cut from slabs of this many, so warming the pool up costs few heap calls.
constexpr std::size_t BlocksPerSlab = 16;

struct FreeBlock {
    FreeBlock* next;
};

// A slab's header, chaining every slab so the blocks stay reachable for the leak checker.
struct alignas(std::max_align_t) Slab {
    Slab* next;
};

struct Pool {
    FreeBlock* free[PoolClasses] = {};
    Slab* slabs = nullptr;
    BlockPool::Counts counts;
};

// Constant-initialised and trivially destroyed: frames may come and go in static constructors and
// destructors of other files.
constinit Pool thePool{};
Pool& ThePool() { return thePool; }

std::size_t ClassOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) - 1) / BlockPool::Granule; }

void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef FROG_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef FROG_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

}  // namespace

void* BlockPool::Take(std::size_t bytes) {
    Pool& pool = ThePool();
    if (bytes > LargestPooled) {
        ++pool.counts.oversize;
        return ::operator new(bytes);
    }
    const std::size_t c = ClassOf(bytes);
    const std::size_t size = (c + 1) * Granule;
    if (!pool.free[c]) {
        void* raw = std::malloc(sizeof(Slab) + size * BlocksPerSlab);
        if (!raw) throw std::bad_alloc();
        Slab* slab = static_cast<Slab*>(raw);
        slab->next = pool.slabs;
        pool.slabs = slab;
        char* blocks = reinterpret_cast<char*>(slab + 1);
        for (std::size_t i = BlocksPerSlab; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(blocks + i * size);
            b->next = pool.free[c];
            pool.free[c] = b;
            Poison(b, size);
        }
        pool.counts.made += BlocksPerSlab;
    }
    FreeBlock* b = pool.free[c];
    Unpoison(b, size);
    pool.free[c] = b->next;
    ++pool.counts.taken;
    return b;
}

void BlockPool::Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > LargestPooled) {
        ::operator delete(block);
        return;
    }
    Pool& pool = ThePool();
    const std::size_t c = ClassOf(bytes);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = pool.free[c];
    pool.free[c] = b;
    Poison(b, (c + 1) * Granule);
}

const BlockPool::Counts& BlockPool::Stats() { return ThePool().counts; }

}  // namespace engine
