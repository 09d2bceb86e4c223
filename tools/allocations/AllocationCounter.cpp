#include "allocations/AllocationCounter.h"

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

#else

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
    return s_allocationCount - m_start;
}

} // namespace Zorvik
