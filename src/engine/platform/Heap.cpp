#include "engine/platform/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#endif

namespace Zorvik {

#ifdef __GLIBC__
namespace {

constexpr size_t kMegabyte = 1 << 20;

/// The part of the address space that the heap was given in one go.
struct ReservedHeap {
    char* start = nullptr;
    size_t size = 0;
};

ReservedHeap s_heap;
/// The process whose heap is faulted in ahead, so that a forked copy can start its own.
pid_t s_faultingProcess = 0;

char* ProgramBreak() {
    return reinterpret_cast<char*>(syscall(SYS_brk, 0));
}

/// Where the heap's free top begins: what lies below it is used or was used. Null if the heap grew meanwhile.
char* UsedTop() {
    char* const before = ProgramBreak();
    const struct mallinfo2 info = mallinfo2();
    return ProgramBreak() == before ? before - info.keepcost : nullptr;
}

void FaultIn(char* from, char* to) {
    // A huge page at a time, writable as the allocator would have it, with what is already there left as it is.
    constexpr size_t kStep = 2 * kMegabyte;
    for (char* page = from; page < to; page += kStep) {
        if (madvise(page, std::min(kStep, size_t(to - page)), MADV_POPULATE_WRITE) != 0)
            return;
    }
}

} // namespace
#endif

void PrepareHeap() {
#ifdef __GLIBC__
    /// Address space only: a page costs memory once it is used.
    constexpr size_t kReserve = 256 * kMegabyte;
    constexpr size_t kLargestInHeap = 32 * kMegabyte;
    // It follows the process, which may outlive a run.
    static bool s_isPrepared = false;
    if (std::exchange(s_isPrepared, true))
        return;

    // A software rasteriser takes and frees megabytes in every frame. Handing them back to the system each time, only
    // to fault them in again, makes a busy frame half as long again.
    mallopt(M_MMAP_THRESHOLD, int(kLargestInHeap));
    mallopt(M_TRIM_THRESHOLD, int(2 * kReserve));

    // Faulting small pages in takes a quarter of the start-up, so the heap is grown in one go and asked for huge ones.
    mallopt(M_TOP_PAD, int(kReserve));
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kLargestInHeap / 2);
    std::free(block);
    char* const page = start - reinterpret_cast<uintptr_t>(start) % uintptr_t(getpagesize());
    const size_t size = size_t(static_cast<char*>(sbrk(0)) - page);
    madvise(page, size, MADV_HUGEPAGE);
    s_heap = {page, size};
#endif
}

void FaultHeapInAhead() {
#ifdef __GLIBC__
    // Less than the first frames of a world in a small window take.
    constexpr size_t kAhead = 64 * kMegabyte;
    char* const top = UsedTop();
    // With another allocator in its place, as under the sanitizers, nothing was reserved.
    if (s_heap.size == 0 || s_faultingProcess == getpid() || top < s_heap.start)
        return;
    s_faultingProcess = getpid();
    const size_t used = size_t(top - s_heap.start);
    if (used >= s_heap.size)
        return;
    char* const from = top - reinterpret_cast<uintptr_t>(top) % (2 * kMegabyte);
    try {
        std::thread(FaultIn, std::max(from, s_heap.start), top + std::min(kAhead, s_heap.size - used)).detach();
    } catch (const std::system_error&) {
        // Then the pages are faulted in as they are used, as they always were.
    }
#endif
}

} // namespace Zorvik
