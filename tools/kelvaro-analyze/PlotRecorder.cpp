/*
 * Turns each block's linear meters into decibels, adds loudness from the collector when one is
 * given, and folds the values into the current stretch's low, high and sum. openStretch begins a
 * new stretch once the last holds stretchBlocks blocks. At kMostStretches, fold first merges
 * neighbours in pairs and doubles stretchBlocks.
 */
#include "PlotRecorder.h"

#include "FileSummary.h"

#include <algorithm>
#include <cmath>

namespace
{
float levelDb(float linear)
{
    // Zero or below records kSilenceDb. For example, 0.5 gives about -6.02 dB, and 1e-7 would give
    // -140, clamped to -120.
    return linear > 0.0f ? std::max(PlotRecorder::kSilenceDb, 20.0f * std::log10(linear)) : PlotRecorder::kSilenceDb;
}

float loudnessDb(double lufs)
{
    return std::max(PlotRecorder::kSilenceDb, float(lufs));
}
} // namespace

void PlotRecorder::Stretch::add(const Stretch& other)
{
    for (size_t i = 0; i < series.size(); ++i)
    {
        series[i].low = std::min(series[i].low, other.series[i].low);
        series[i].high = std::max(series[i].high, other.series[i].high);
        series[i].sum += other.series[i].sum;
    }
    blocks += other.blocks;
}

PlotRecorder::PlotRecorder(double secondsPerBlock, const LoudnessCollector* loudness_)
    : blockSeconds(secondsPerBlock), loudness(loudness_)
{
    recorded.reserve(kMostStretches);
}

void PlotRecorder::onBlock(int64_t, const MeterValues& meters)
{
    // The order must match SeriesIndex, with kRangeLR fifth. Without a collector, the loudness
    // series hold kSilenceDb and write does not draw them.
    const std::array<float, kSeriesCount> values = {
        levelDb(meters[kMeterPeakL]), levelDb(meters[kMeterPeakR]), levelDb(meters[kMeterRmsL]),
        levelDb(meters[kMeterRmsR]), float(SummaryCollector::dynamicRangeDb(meters[kMeterDynamicRangeLR])),
        loudness ? loudnessDb(loudness->momentaryLufs()) : kSilenceDb,
        loudness ? loudnessDb(loudness->shortTermLufs()) : kSilenceDb};
    Stretch& stretch = openStretch();
    for (size_t i = 0; i < values.size(); ++i)
    {
        Span& span = stretch.series[i];
        span.low = std::min(span.low, values[i]);
        span.high = std::max(span.high, values[i]);
        span.sum += values[i];
    }
    ++stretch.blocks;
    ++blockCount;
}

PlotRecorder::Stretch& PlotRecorder::openStretch()
{
    // When the last stretch is full at 4096 stretches, fold leaves 2048, and the new one makes
    // 2049.
    if (recorded.empty() || recorded.back().blocks == stretchBlocks)
    {
        if (recorded.size() == kMostStretches)
            fold();
        recorded.emplace_back();
    }
    return recorded.back();
}

void PlotRecorder::fold()
{
    // Slot i takes stretches 2i and 2i + 1, and since i ≤ 2i no pair is overwritten before it is
    // read. fold runs only at 4096 stretches, an even count, so none is dropped.
    for (size_t i = 0; i < recorded.size() / 2; ++i)
    {
        recorded[i] = recorded[2 * i];
        recorded[i].add(recorded[2 * i + 1]);
    }
    recorded.resize(recorded.size() / 2);
    // Every merged stretch now holds the new stretchBlocks, so the stretch opened after a fold is
    // always a fresh one.
    stretchBlocks *= 2;
}
