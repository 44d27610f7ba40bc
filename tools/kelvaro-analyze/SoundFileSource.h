// An audio file read through libsndfile as 32-bit float: mono feeds both channels, of more than
// two channels the first two are used. A file that ends before its header says it does, or that
// stops decoding part way, delivers what it holds and then reports the damage as an error.
#pragma once

#include "AudioSource.h"

#include <memory>
#include <vector>

struct sf_private_tag;

class SoundFileSource : public AudioSource
{
public:
    // Null with the reason in error when the file cannot be opened as audio.
    static std::unique_ptr<SoundFileSource> open(const std::string& path, std::string& error);
    ~SoundFileSource() override;

    int32_t sampleRate() const override { return rate; }
    int32_t channels() const override { return channelCount; }
    // The frames the header promises; 0 when it does not say (a stream of unknown length).
    int64_t frames() const override { return framesPromised; }
    int32_t read(float* left, float* right, int32_t frames) override;

private:
    SoundFileSource(sf_private_tag* file, int32_t rate, int32_t channelCount, int64_t framesPromised);

    // The error for a file that delivered fewer frames than promised; empty when it did not.
    std::string shortfall() const;
    std::string seconds(int64_t frames) const;

    sf_private_tag* file;
    int32_t rate;
    int32_t channelCount;
    int64_t framesPromised;
    int64_t framesRead = 0;
    std::vector<float> interleaved;
};
