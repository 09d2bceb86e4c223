#pragma once

namespace Zorvik {

/// Tunes the C library's allocator, where that can be done, so that the process seldom waits for fresh pages. Only the
/// first call does anything.
void PrepareHeap();

/// Has a thread of its own fault the heap's pages in a little ahead of what the allocator has reached, until the heap
/// settles, so that the first frames drawn seldom wait for the system to hand over fresh pages. Once in a process.
void FaultHeapInAhead();

} // namespace Zorvik
