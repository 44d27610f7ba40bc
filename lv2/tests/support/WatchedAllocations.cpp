// Counts the allocator's calls from threads that asked to be watched, the way the host program
// counts its real-time thread: the C library's entry points are replaced in the test program, so
// the plug-in library's calls land here too.
#include "WatchedAllocations.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C"
{
    void* __libc_malloc(size_t size);
    void* __libc_calloc(size_t count, size_t size);
    void* __libc_realloc(void* memory, size_t size);
    void* __libc_memalign(size_t alignment, size_t size);
}

namespace
{
thread_local bool tWatched = false;
std::atomic<int64_t> gCounted{0};

void note()
{
    if (tWatched)
        gCounted.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

void WatchedAllocations::watchThisThread(bool on)
{
    tWatched = on;
}

int64_t WatchedAllocations::counted()
{
    return gCounted.load(std::memory_order_relaxed);
}

extern "C"
{
    void* malloc(size_t size) noexcept
    {
        note();
        return __libc_malloc(size);
    }

    void* calloc(size_t count, size_t size) noexcept
    {
        note();
        return __libc_calloc(count, size);
    }

    void* realloc(void* memory, size_t size) noexcept
    {
        note();
        return __libc_realloc(memory, size);
    }

    void* memalign(size_t alignment, size_t size) noexcept
    {
        note();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(size_t alignment, size_t size) noexcept
    {
        note();
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** memory, size_t alignment, size_t size) noexcept
    {
        note();
        *memory = __libc_memalign(alignment, size);
        return *memory != nullptr ? 0 : ENOMEM;
    }
}
