#pragma once
// Audio held in memory, played to a render session and recorded from it: the validation's
// signals, which are short and known in full.

#include "AudioSource.h"
#include "IAudioSink.h"
#include "SAudio.h"

class CMemorySource : public AudioSource
{
public:
    explicit CMemorySource(const SAudio& audio) : fAudio(audio) {}

    int32_t sampleRate() const override { return fAudio.fSampleRate; }
    int32_t channels() const override { return int32_t(fAudio.fChannels.size()); }
    int64_t frames() const override { return int64_t(fAudio.Frames()); }
    // A single channel plays on both sides.
    int32_t read(float* left, float* right, int32_t frames) override;

private:
    const SAudio& fAudio;
    size_t fPosition = 0;
};

class CMemorySink : public IAudioSink
{
public:
    // audio gets the given channels, empty, at the given rate.
    CMemorySink(SAudio& audio, SInt32 sampleRate, size_t channels);

    void Write(const float* const* channels, size_t frames) override;

private:
    SAudio& fAudio;
};
