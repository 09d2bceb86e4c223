#pragma once

#include <cstddef>

namespace Zorvik {

/// What the whole process holds on the heap, the libraries' blocks included.
size_t HeapBytesInUse();

} // namespace Zorvik
