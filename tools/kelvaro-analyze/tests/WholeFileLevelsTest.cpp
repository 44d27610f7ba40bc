// The whole-file levels against a plain sum, whatever the lengths the meter hands over.
#include "WholeFileLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(WholeFileLevels, EverySampleCountsTheLastOneOfAnOddPieceIncludedAndNonFiniteOnesDoNot)
{
    // Lengths around 8 and a 515-frame run, split into two calls at 0, 3 or halfway. With length 1
    // and split 3, first is clamped to 1 and the second call gets no frames.
    for (const int32_t length : {1, 7, 8, 9, 515})
        for (const int32_t split : {0, 3, length / 2})
        {
            SCOPED_TRACE(testing::Message() << length << " frames split at " << split);
            std::vector<float> left(static_cast<size_t>(length)), right(static_cast<size_t>(length));
            double leftSquares = 0, rightSquares = 0;
            for (int32_t i = 0; i < length; ++i)
            {
                left[size_t(i)] = 0.25f * std::sin(float(i));
                // The ramp grows in magnitude towards -0.5 at the last sample, so the 0.5 peak is
                // found only if that sample is counted.
                right[size_t(i)] = -0.5f * float(i + 1) / float(length); // the loudest sample comes last
                leftSquares += double(left[size_t(i)]) * left[size_t(i)];
                rightSquares += double(right[size_t(i)]) * right[size_t(i)];
            }
            // A NaN and a negative infinity are put in. Their squares are taken out of the
            // expected sums, but the divisor stays at length, so they weigh as zero while still
            // counting as frames.
            if (length > 2)
            {
                leftSquares -= double(left[1]) * left[1];
                left[1] = std::numeric_limits<float>::quiet_NaN();
                rightSquares -= double(right[0]) * right[0];
                right[0] = -std::numeric_limits<float>::infinity();
            }
            LevelCollector collector;
            const int32_t first = std::min(split, length);
            collector.onSamples(left.data(), right.data(), first);
            collector.onSamples(left.data() + first, right.data() + first, length - first);
            const WholeFileLevels levels = collector.levels();
            // The check is exact: the peak is the magnitude of the last sample, so the injected
            // infinity must not win.
            EXPECT_EQ(levels.peak[1], 0.5);
            EXPECT_NEAR(levels.rms[0], std::sqrt(leftSquares / length), 1e-12);
            EXPECT_NEAR(levels.rms[1], std::sqrt(rightSquares / length), 1e-12);
        }
}
