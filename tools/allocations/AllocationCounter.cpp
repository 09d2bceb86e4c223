/*
 * Counts allocations for each thread by replacing operator new, or through the sanitizer's hook
 * when the address sanitizer is built in. A counter is the difference between two readings of one
 * number.
 */
#include "allocations/AllocationCounter.h"

#include "allocations/Heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local size_t s_allocationCount = 0;

} // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operator new, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++s_allocationCount;
}

extern "C" size_t __sanitizer_get_current_allocated_bytes();

size_t Zorvik::HeapBytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

size_t Zorvik::HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // glibc leaves blocks that it maps separately out of uordblks, so they are added from hblkhd.
    return heap.uordblks + heap.hblkhd;
}

void* operator new(size_t size) {
    ++s_allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

namespace Zorvik {

AllocationCounter::AllocationCounter() : m_start(s_allocationCount) {}

size_t AllocationCounter::Count() const {
    // Frees are not subtracted, and the number belongs to the thread that asks, so ask on the
    // thread that made the counter.
    return s_allocationCount - m_start;
}

} // namespace Zorvik
