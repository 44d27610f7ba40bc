#pragma once
// Audio passed from one thread to one other without a lock, as a host streams between the disk
// and its real-time thread. The writer owns the free part, the reader the filled part; each
// publishes its count with release ordering, so that the samples are in place before the other
// side sees the count. All memory is taken at construction.

#include <atomic>
#include <vector>

#include "HostTypes.h"

class CAudioRing
{
public:
    // Room for at least frames frames of each channel.
    CAudioRing(size_t channels, size_t frames);

    size_t Channels() const { return fChannels.size(); }
    size_t Capacity() const { return fMask + 1; }
    size_t Readable() const;
    size_t Writable() const { return Capacity() - Readable(); }

    // Writer's side: frames samples of each channel, at most Writable().
    void Write(const float* const* channels, size_t frames);
    // Reader's side: frames samples into each channel, at most Readable().
    void Read(float* const* channels, size_t frames);

private:
    std::vector<std::vector<float>> fChannels;
    size_t fMask;
    // Counts of frames ever written and read; they wrap together, the ring's size being a power of two.
    std::atomic<UInt32> fWritten{0};
    std::atomic<UInt32> fRead{0};
};
