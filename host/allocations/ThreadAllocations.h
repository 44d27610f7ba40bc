#pragma once
// Counting the allocations that watched threads make (a real-time thread, a plug-in's audio
// thread): a program that links the counting variant replaces the allocator's entry points, so
// a plug-in's own calls are counted too.

#include <cstdint>

namespace ThreadAllocations
{
// False where nothing is counted: the allocator is left alone, or belongs to a sanitizer.
bool Measurable();
// For the calling thread; cheap enough for every block.
void Watch(bool on);
int64_t Counted();
} // namespace ThreadAllocations
