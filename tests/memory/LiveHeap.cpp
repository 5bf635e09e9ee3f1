/*
 * Counts the bytes and blocks the program holds by replacing the global new and delete. Every form
 * of new ends in Take and every form of delete in Give, which share the two atomic totals. Both
 * work out the header from the alignment, so a block must be given back with the alignment it was
 * taken with; the plain forms pass 0.
 */
#include "LiveHeap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> liveBytes{0}, liveBlocks{0};

// Each block carries its size in front of it, so that every form of delete can take it off.
constexpr size_t kHeader = alignof(std::max_align_t);

// The size is kept in the size_t just before the returned block. aligned_alloc wants a multiple of
// the alignment: for n = 100 and align = 64 the header is 64, and 164 is rounded up to 192.
void* Take(size_t n, size_t align) {
    const size_t header = align > kHeader ? align : kHeader;
    void* raw = align > kHeader ? std::aligned_alloc(align, (header + n + align - 1) / align * align)
                                : std::malloc(header + n);
    if (!raw) throw std::bad_alloc();
    auto* block = static_cast<char*>(raw) + header;
    reinterpret_cast<size_t*>(block)[-1] = n;
    liveBytes += (long long)n;
    liveBlocks += 1;
    return block;
}

void Give(void* p, size_t align) {
    if (!p) return;
    const size_t header = align > kHeader ? align : kHeader;
    liveBytes -= (long long)static_cast<size_t*>(p)[-1];
    liveBlocks -= 1;
    std::free(static_cast<char*>(p) - header);
}

}  // namespace

// Two separate loads, so the pair is consistent only while no other thread allocates.
LiveHeap::Reading LiveHeap::Now() { return {liveBytes.load(), liveBlocks.load()}; }

void* operator new(size_t n) { return Take(n, 0); }
void* operator new[](size_t n) { return Take(n, 0); }
void* operator new(size_t n, std::align_val_t a) { return Take(n, size_t(a)); }
void* operator new[](size_t n, std::align_val_t a) { return Take(n, size_t(a)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return Take(n, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Give(p, 0); }
void operator delete[](void* p) noexcept { Give(p, 0); }
void operator delete(void* p, size_t) noexcept { Give(p, 0); }
void operator delete[](void* p, size_t) noexcept { Give(p, 0); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p, 0); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p, 0); }
void operator delete(void* p, std::align_val_t a) noexcept { Give(p, size_t(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { Give(p, size_t(a)); }
void operator delete(void* p, size_t, std::align_val_t a) noexcept { Give(p, size_t(a)); }
void operator delete[](void* p, size_t, std::align_val_t a) noexcept { Give(p, size_t(a)); }
