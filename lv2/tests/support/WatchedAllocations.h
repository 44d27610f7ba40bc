#pragma once
// Allocations made by watched threads, counted in a test program that links WatchedAllocations.cpp.

#include <cstdint>

namespace WatchedAllocations
{
void watchThisThread(bool on);
int64_t counted();
} // namespace WatchedAllocations
