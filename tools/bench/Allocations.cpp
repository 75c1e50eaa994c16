#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

} // namespace

size_t allocationCount() {
    return count;
}

// The other forms of new and delete come down to these.

void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
