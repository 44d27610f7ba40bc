#pragma once
// Where rendered audio goes, block after block, on the main thread.

#include <cstddef>

class IAudioSink
{
public:
    virtual ~IAudioSink() = default;
    // frames samples of each channel. Throws std::runtime_error with the reason when they cannot be kept.
    virtual void Write(const float* const* channels, size_t frames) = 0;
};
