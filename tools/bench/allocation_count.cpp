#include "bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t spades::AllocationCount() {
    return allocations;
}

// The sanitizer brings operators of its own, and checks that they are used in matching pairs.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
