#include "WholeFileLevels.h"

#include "Decibels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void LevelCollector::Channel::add(const float* samples, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        const float sample = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        peak = std::max(peak, std::fabs(sample));
        squares[size_t(i) % kLanes] += double(sample) * double(sample);
    }
}

void LevelCollector::onSamples(const float* left, const float* right, int32_t count)
{
    channels[0].add(left, count);
    channels[1].add(right, count);
    frames += count;
}

WholeFileLevels LevelCollector::levels() const
{
    WholeFileLevels levels;
    for (size_t c = 0; c < channels.size(); ++c)
    {
        levels.peak[c] = channels[c].peak;
        const double sum = std::accumulate(channels[c].squares.begin(), channels[c].squares.end(), 0.0);
        levels.rms[c] = frames > 0 ? std::sqrt(sum / double(frames)) : 0.0;
    }
    return levels;
}

namespace
{
std::array<double, 2> inDecibels(const std::array<double, 2>& linear, double offset)
{
    return {decibels(linear[0]) + offset, decibels(linear[1]) + offset};
}
} // namespace

std::array<double, 2> WholeFileLevels::peakDbfs() const
{
    return inDecibels(peak, 0);
}

std::array<double, 2> WholeFileLevels::rmsDbfs() const
{
    return inDecibels(rms, 0);
}

std::array<double, 2> WholeFileLevels::rmsMeterScaleDb() const
{
    return inDecibels(rms, kMeterRmsOffsetDb);
}
