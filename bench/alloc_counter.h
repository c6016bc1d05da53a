#pragma once
// Heap allocations made by this process, counted by the replaced global operator new of
// alloc_counter.cpp (benchmark programs only; the game itself is never built with it). Every
// container, string and object of the game is allocated through operator new.

#include <cstdint>

namespace bench {

// Allocations since the program started.
uint64_t allocationCount();

}  // namespace bench
