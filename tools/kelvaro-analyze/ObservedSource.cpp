/*
 * Wraps another AudioSource, passing on its format and its reads. Every read that returns frames
 * is shown to each observer in turn. A failed read's reason is kept in failure.
 */
#include "ObservedSource.h"

ObservedSource::ObservedSource(std::unique_ptr<AudioSource> inner_, std::vector<SampleObserver*> observers_)
    : inner(std::move(inner_)), observers(std::move(observers_))
{
}

int32_t ObservedSource::read(float* left, float* right, int32_t frames)
{
    const int32_t got = inner->read(left, right, frames);
    if (got < 0)
        failure = inner->error();
    if (got > 0)
        for (SampleObserver* observer : observers)
            observer->onSamples(left, right, got);
    return got;
}
