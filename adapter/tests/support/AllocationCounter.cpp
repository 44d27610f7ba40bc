/*
 * Replaces the global operator new and delete forms to count the allocations made on the engine's
 * real-time thread. StartCountingRealTimeAllocations zeroes the count and switches counting on.
 * StopCountingRealTimeAllocations switches it off and returns how many real-time allocations
 * happened in between, so a test calls the two in that order around the rendering it checks. Plain
 * blocks come from malloc and aligned ones from a platform aligned allocator, and each delete form
 * frees with the call that matches its new family; frees are never counted.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "CHostEngine.h"

namespace
{
std::atomic<bool> gCounting{false};
std::atomic<int64_t> gRealTimeAllocations{0};

void CountIfRealTime()
{
    // Counting is checked first, so the engine is only consulted while a test is counting.
    if (gCounting.load(std::memory_order_relaxed) && CHostEngine::Instance().RealTime().IsRealTimeThread())
        gRealTimeAllocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size)
{
    CountIfRealTime();
    // A zero-size new must still return a unique non-null pointer and malloc(0) may return null,
    // so at least one byte is requested.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Windows' C library has no aligned_alloc; its aligned blocks are freed apart from the others.
#if defined(_WIN32)
void* AlignedMalloc(std::size_t align, std::size_t size)
{
    // Blocks from _aligned_malloc must be released with _aligned_free rather than free.
    return _aligned_malloc(size, align);
}
void AlignedFree(void* memory)
{
    _aligned_free(memory);
}
#else
void* AlignedMalloc(std::size_t align, std::size_t size)
{
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may require: 100
    // bytes at alignment 64 becomes (100 + 63) / 64 * 64 = 128.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}
void AlignedFree(void* memory)
{
    std::free(memory);
}
#endif

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    CountIfRealTime();
    if (void* memory = AlignedMalloc(std::size_t(alignment), size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void StartCountingRealTimeAllocations()
{
    gRealTimeAllocations.store(0);
    gCounting.store(true);
}

int64_t StopCountingRealTimeAllocations()
{
    gCounting.store(false);
    return gRealTimeAllocations.load();
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form hands back malloc's null on failure instead of throwing.
    CountIfRealTime();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    // Turns the throwing aligned path's bad_alloc into the null that a nothrow form must return.
    try
    {
        return AllocateAligned(size, alignment);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, alignment, nothrow);
}
// Aligned deletes go to AlignedFree and plain ones to free, matching the way each new form
// allocated.
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    AlignedFree(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    AlignedFree(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
// Sized forms ignore the size, since free needs none.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    AlignedFree(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    AlignedFree(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    AlignedFree(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    AlignedFree(memory);
}
