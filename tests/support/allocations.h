#pragma once

#include <cstddef>

namespace Testing {

// The allocations that this thread has made so far.
std::size_t AllocationCount();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace Testing
