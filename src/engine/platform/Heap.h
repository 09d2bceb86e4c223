#pragma once

namespace Zorvik {

/// Tunes the C library's allocator, where that can be done, so that the process seldom waits for fresh pages. Only the
/// first call does anything.
void PrepareHeap();

} // namespace Zorvik
