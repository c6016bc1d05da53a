#pragma once
// Bytes the process has on the heap now: what the allocator hands out and has not had back.

#include <cstddef>

namespace soak {

size_t heapBytesInUse();

}  // namespace soak
