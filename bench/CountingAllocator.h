#pragma once
// Every heap allocation of the benchmark passes here and is counted; the blocks stay malloc's own.
// Include it in exactly one source file of a benchmark binary: it replaces the global operator
// new and delete. Out of line, so g++ does not pair the free() with an inlined operator new
// (-Werror=mismatched-new-delete).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<unsigned long long> allocations{0};
// Called with each allocation's size when set; it must not allocate.
inline void (*onAllocation)(std::size_t) = nullptr;

[[gnu::noinline]] inline void* CountedAlloc(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (onAllocation) onAllocation(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] inline void* CountedAlignedAlloc(std::size_t n, std::align_val_t al) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (onAllocation) onAllocation(n);
    const std::size_t a = static_cast<std::size_t>(al);
    if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace bench

[[gnu::noinline]] void* operator new(std::size_t n) { return bench::CountedAlloc(n); }
[[gnu::noinline]] void* operator new[](std::size_t n) { return bench::CountedAlloc(n); }
[[gnu::noinline]] void* operator new(std::size_t n, std::align_val_t a) { return bench::CountedAlignedAlloc(n, a); }
[[gnu::noinline]] void* operator new[](std::size_t n, std::align_val_t a) { return bench::CountedAlignedAlloc(n, a); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
