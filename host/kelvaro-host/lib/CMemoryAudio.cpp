/*
 * Plays stored audio into a render session from a running position, and appends what the session
 * renders to the stored channels.
 */
#include "CMemoryAudio.h"

#include <algorithm>

int32_t CMemorySource::read(float* left, float* right, int32_t frames)
{
    if (fAudio.fChannels.empty())
        return 0;
    // Negative requests count as zero and reads stop at the end: asking for 1000 frames with 300
    // left copies 300, and every later read returns 0.
    const size_t count = std::min(size_t(std::max(frames, 0)), fAudio.Frames() - fPosition);
    const auto& leftChannel = fAudio.fChannels.front();
    // Channel 1 when there is one, otherwise channel 0 again.
    const auto& rightChannel = fAudio.fChannels[std::min<size_t>(1, fAudio.fChannels.size() - 1)];
    std::copy_n(leftChannel.begin() + std::ptrdiff_t(fPosition), count, left);
    std::copy_n(rightChannel.begin() + std::ptrdiff_t(fPosition), count, right);
    fPosition += count;
    return int32_t(count);
}

CMemorySink::CMemorySink(SAudio& audio, SInt32 sampleRate, size_t channels) : fAudio(audio)
{
    fAudio.fSampleRate = sampleRate;
    fAudio.fChannels.assign(channels, {});
}

void CMemorySink::Write(const float* const* channels, size_t frames)
{
    for (size_t channel = 0; channel < fAudio.fChannels.size(); ++channel)
        fAudio.fChannels[channel].insert(fAudio.fChannels[channel].end(), channels[channel], channels[channel] + frames);
}
