// What the analyzer keeps per input does not grow with the number of blocks (--block 1 on a long
// file); the summaries drawn from it stay within their stated error.
#include "FileSummary.h"
#include "PlotRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
// One block's meter values, with the dynamic-range reading given in dB and stored as linear
// amplitude: 20 dB gives 10. The all-time peak is nonzero.
MeterValues signalWithRange(double db)
{
    MeterValues meters{};
    meters[kMeterDynamicRangeLR] = float(std::pow(10.0, db / 20.0));
    meters[kMeterAllTimePeakL] = 0.5f;
    return meters; // silence flags 0: signal
}
} // namespace

TEST(BoundedMemory, ThePlotKeepsAFixedNumberOfStretchesAndEveryBlockInThem)
{
    // The argument is one frame's length at 44100 Hz, as a one-frame block would give.
    PlotRecorder recorder(1.0 / 44100);
    MeterValues meters{};
    size_t most = 0;
    // Three million and one blocks, far more than kMostStretches, so the recorder must merge
    // stretches as it goes.
    constexpr int64_t kBlocks = 3'000'001;
    for (int64_t block = 0; block < kBlocks; ++block)
    {
        // A single full-scale block sits among blocks at 0.25. After merging, its 1.0 must still
        // be the highest peak, which reads 0.0 dB.
        meters[kMeterPeakL] = block == 1'234'567 ? 1.0f : 0.25f;
        recorder.onBlock(block, meters);
        most = std::max(most, recorder.stretches().size());
    }
    EXPECT_LE(most, PlotRecorder::kMostStretches);
    // Merging must not leave fewer than half the allowed stretches.
    EXPECT_GE(recorder.stretches().size(), PlotRecorder::kMostStretches / 2) << "enough for every pixel column";
    int64_t blocks = 0;
    float highest = -INFINITY;
    for (const PlotRecorder::Stretch& stretch : recorder.stretches())
    {
        blocks += stretch.blocks;
        highest = std::max(highest, stretch.series[PlotRecorder::kPeakL].high);
    }
    // Merged stretches lose no block: their counts add up to every block fed in.
    EXPECT_EQ(blocks, kBlocks);
    EXPECT_EQ(highest, 0.0f) << "a single loud block survives the merging";
}

TEST(BoundedMemory, TheMedianComesFromAFixedHistogramWithinHalfAStep)
{
    SummaryCollector collector(44100, 1);
    const size_t size = collector.histogramSize();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> rangeDb(3.0, 25.0);
    std::vector<float> exact;
    // The collector ignores the blocks before its settle time, so the exact list starts at the
    // same block.
    const int64_t settle = int64_t(std::ceil(SummaryCollector::kSettleSeconds * 44100));
    for (int64_t block = 0; block < settle + 200'001; ++block)
    {
        const MeterValues meters = signalWithRange(rangeDb(random));
        collector.onBlock(block, meters);
        if (block >= settle)
            exact.push_back(float(SummaryCollector::dynamicRangeDb(meters[kMeterDynamicRangeLR])));
    }
    // The histogram is the same size after 200001 readings, so its memory does not grow with the
    // input.
    EXPECT_EQ(collector.histogramSize(), size);
    // The count of 200001 is odd, so the element at size/2 is the exact median.
    std::nth_element(exact.begin(), exact.begin() + exact.size() / 2, exact.end());
    const FileSummary summary = collector.summary();
    EXPECT_EQ(summary.rangeBlocks, int64_t(exact.size()));
    // The histogram's median must lie within half a bin step of the exact one, while the minimum
    // and maximum are kept exactly.
    EXPECT_NEAR(summary.rangeMedianDb, exact[exact.size() / 2], SummaryCollector::kMedianStepDb / 2 + 1e-6);
    EXPECT_EQ(summary.rangeMinDb, *std::min_element(exact.begin(), exact.end()));
    EXPECT_EQ(summary.rangeMaxDb, *std::max_element(exact.begin(), exact.end()));
}

TEST(BoundedMemory, AnEvenCountAveragesTheTwoMiddleReadings)
{
    // The first reading (0) falls in the settle block and is skipped. The other four, 4, 10, 6 and
    // 20, sort to 4, 6, 10, 20, so the median averages 6 and 10 to 8.
    SummaryCollector collector(1, 1); // settles after one block
    const double readings[] = {0, 4.0, 10.0, 6.0, 20.0};
    for (int64_t block = 0; block < 5; ++block)
        collector.onBlock(block, signalWithRange(readings[block]));
    const FileSummary summary = collector.summary();
    EXPECT_EQ(summary.rangeBlocks, 4);
    EXPECT_NEAR(summary.rangeMedianDb, 8.0, 1e-3);
    EXPECT_NEAR(summary.rangeMinDb, 4.0, 1e-5);
    EXPECT_NEAR(summary.rangeMaxDb, 20.0, 1e-5);
}
