#pragma once

#include <cstddef>

namespace Zorvik {

/// Counts the heap allocations that this thread makes while it exists. For tests and benchmarks: linking it replaces
/// the program's operator new.
class AllocationCounter {
public:
    AllocationCounter();
    size_t Count() const;

private:
    size_t m_start;
};

} // namespace Zorvik
