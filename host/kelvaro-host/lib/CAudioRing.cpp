/*
 * Keeps each channel in its own power-of-two vector, where a free-running UInt32 counter masked by
 * fMask gives the slot. Write and Read copy in up to two pieces when a span crosses the vector's
 * end, then publish their counter.
 */
#include "CAudioRing.h"

#include <algorithm>
#include <bit>

// Frames are rounded up to a power of two, and 0 counts as 1: a request for 1000 frames gives 1024
// slots and a mask of 1023.
CAudioRing::CAudioRing(size_t channels, size_t frames)
    : fChannels(channels, std::vector<float>(std::bit_ceil(std::max<size_t>(frames, 1)))),
      fMask(std::bit_ceil(std::max<size_t>(frames, 1)) - 1)
{
}

size_t CAudioRing::Readable() const
{
    // Taking the difference in UInt32 keeps it right across wraparound: written 2 and read
    // 4294967294 give 4.
    return UInt32(fWritten.load(std::memory_order_acquire) - fRead.load(std::memory_order_acquire));
}

void CAudioRing::Write(const float* const* channels, size_t frames)
{
    const UInt32 written = fWritten.load(std::memory_order_relaxed);
    const size_t start = written & fMask;
    // With a capacity of 8, a start of 6 and 5 frames, 2 frames go to slots 6 and 7 and the other
    // 3 to slots 0 to 2.
    const size_t first = std::min(frames, Capacity() - start);
    for (size_t channel = 0; channel < fChannels.size(); ++channel)
    {
        float* ring = fChannels[channel].data();
        std::copy_n(channels[channel], first, ring + start);
        std::copy_n(channels[channel] + first, frames - first, ring);
    }
    fWritten.store(UInt32(written + frames), std::memory_order_release);
}

void CAudioRing::Read(float* const* channels, size_t frames)
{
    const UInt32 read = fRead.load(std::memory_order_relaxed);
    const size_t start = read & fMask;
    const size_t first = std::min(frames, Capacity() - start);
    for (size_t channel = 0; channel < fChannels.size(); ++channel)
    {
        const float* ring = fChannels[channel].data();
        std::copy_n(ring + start, first, channels[channel]);
        std::copy_n(ring, frames - first, channels[channel] + first);
    }
    fRead.store(UInt32(read + frames), std::memory_order_release);
}
