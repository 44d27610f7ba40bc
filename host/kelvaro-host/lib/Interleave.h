#pragma once
// Separate channels into one buffer of frames, as audio files store them.

#include <cstddef>
#include <vector>

inline void Interleave(const float* const* channels, size_t channelCount, size_t frames, std::vector<float>& out)
{
    out.resize(frames * channelCount);
    for (size_t frame = 0; frame < frames; ++frame)
        for (size_t channel = 0; channel < channelCount; ++channel)
            out[frame * channelCount + channel] = channels[channel][frame];
}
