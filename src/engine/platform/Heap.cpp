#include "engine/platform/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Zorvik {

void PrepareHeap() {
#ifdef __GLIBC__
    constexpr size_t kMegabyte = 1 << 20;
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
    madvise(page, size_t(static_cast<char*>(sbrk(0)) - page), MADV_HUGEPAGE);
#endif
}

} // namespace Zorvik
