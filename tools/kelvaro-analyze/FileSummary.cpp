/*
 * Folds the meter's per-block values into a FileSummary: the highest peak over every block, and
 * the minimum, maximum and histogram median of the combined dynamic-range reading over settled
 * blocks that carry signal.
 */
#include "FileSummary.h"

#include <algorithm>
#include <cmath>

// At 48000 Hz with blocks of 512, settleBlocks = ceil(93.75) = 94. The histogram has 200 / 0.001 +
// 1 = 200001 steps.
SummaryCollector::SummaryCollector(int32_t sampleRate, int32_t block)
    : settleBlocks(int64_t(std::ceil(kSettleSeconds * sampleRate / block))),
      rangeCounts(size_t(std::round(kHistogramTopDb / kMedianStepDb)) + 1)
{
}

double SummaryCollector::dynamicRangeDb(float linear)
{
    return linear > 1.0f ? 20.0 * std::log10(double(linear)) : 0.0;
}

void SummaryCollector::onBlock(int64_t blockIndex, const MeterValues& meters)
{
    highestPeak = std::max({highestPeak, meters[kMeterAllTimePeakL], meters[kMeterAllTimePeakR]});
    // A block counts as signal when either channel's silence value is exactly 0.
    const bool signal = meters[kMeterSilenceL] == 0.0f || meters[kMeterSilenceR] == 0.0f;
    if (!signal || blockIndex < settleBlocks)
        return;
    const float db = float(dynamicRangeDb(meters[kMeterDynamicRangeLR]));
    rangeMin = rangeBlocks == 0 ? db : std::min(rangeMin, db);
    rangeMax = rangeBlocks == 0 ? db : std::max(rangeMax, db);
    ++rangeBlocks;
    // The step index is round(dB / 0.001), capped at 200 dB, so it is at most 200000.
    ++rangeCounts[size_t(std::round(std::min(double(db), kHistogramTopDb) / kMedianStepDb))];
}

double SummaryCollector::rangeAtRank(int64_t rank) const
{
    int64_t below = 0;
    size_t step = 0;
    // Adds up step counts until the step holding that rank; clamping to the exact extremes keeps
    // the result inside them.
    while (below + rangeCounts[step] <= rank)
        below += rangeCounts[step++];
    return std::clamp(double(step) * kMedianStepDb, double(rangeMin), double(rangeMax));
}

FileSummary SummaryCollector::summary() const
{
    FileSummary summary;
    summary.highestPeak = highestPeak;
    summary.over = highestPeak >= 1.0f;
    summary.rangeBlocks = rangeBlocks;
    if (rangeBlocks == 0)
        return summary;
    summary.rangeMinDb = rangeMin;
    summary.rangeMaxDb = rangeMax;
    // Four blocks average ranks 1 and 2; five blocks take rank 2.
    const int64_t middle = rangeBlocks / 2;
    summary.rangeMedianDb =
        rangeBlocks % 2 == 1 ? rangeAtRank(middle) : (rangeAtRank(middle - 1) + rangeAtRank(middle)) / 2.0;
    return summary;
}
