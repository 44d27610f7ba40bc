#include "WholeFileLevels.h"

#include "Decibels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

void LevelCollector::Channel::add(const float* samples, int32_t count)
{
    // Lane by lane in local copies, with no branch on the sample, so that the lanes run side by side.
    auto lanePeaks = peaks;
    auto laneSquares = squares;
    const auto addLane = [&](size_t lane, float sample) {
        const float finite = std::fabs(sample) <= std::numeric_limits<float>::max() ? sample : 0.0f;
        lanePeaks[lane] = std::max(lanePeaks[lane], std::fabs(finite));
        laneSquares[lane] += double(finite) * double(finite);
    };
    int32_t i = 0;
    for (; i + int32_t(kLanes) <= count; i += int32_t(kLanes))
        for (size_t lane = 0; lane < kLanes; ++lane)
            addLane(lane, samples[i + int32_t(lane)]);
    for (; i < count; ++i)
        addLane(size_t(i) % kLanes, samples[i]);
    peaks = lanePeaks;
    squares = laneSquares;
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
        levels.peak[c] = *std::max_element(channels[c].peaks.begin(), channels[c].peaks.end());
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
