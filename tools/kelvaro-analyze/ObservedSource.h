// Shows every piece another source reads to observers before handing it on, on the thread that
// reads: inside a prefetching source their work overlaps the meter's instead of adding to it.
#pragma once

#include "AudioSource.h"
#include "MeterRun.h"

#include <memory>
#include <vector>

class ObservedSource : public AudioSource
{
public:
    ObservedSource(std::unique_ptr<AudioSource> inner, std::vector<SampleObserver*> observers);

    int32_t sampleRate() const override { return inner->sampleRate(); }
    int32_t channels() const override { return inner->channels(); }
    int64_t frames() const override { return inner->frames(); }
    int32_t read(float* left, float* right, int32_t frames) override;

private:
    std::unique_ptr<AudioSource> inner;
    std::vector<SampleObserver*> observers;
};
