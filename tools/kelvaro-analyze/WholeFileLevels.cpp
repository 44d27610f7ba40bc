/*
 * Adds up, for each channel, the sample peak and sum of squares over the whole input with SSE,
 * then turns them into linear and decibel levels. Each Channel keeps eight partial peaks as float
 * and eight partial sums as double. add loads these into registers, takes eight samples per step,
 * stores them back, and adds any tail samples into lane 0. levels reduces the lanes by max and by
 * sum and divides by the frame count that onSamples kept.
 */
#include "WholeFileLevels.h"

#include "Decibels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{
// |sample|, or 0 when it is NaN or infinite, four at a time.
__m128 finiteMagnitudes(const float* samples)
{
    // Clearing the sign bit with andnot of -0.0 gives the magnitude.
    const __m128 magnitudes = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_loadu_ps(samples));
    // The compare is false for infinity and NaN, so the mask zeroes those lanes.
    return _mm_and_ps(magnitudes, _mm_cmple_ps(magnitudes, _mm_set1_ps(std::numeric_limits<float>::max())));
}

// Adds the squares of four magnitudes to two pairs of sums, in double.
void addSquares(__m128 magnitudes, __m128d& low, __m128d& high)
{
    // movehl brings the upper two floats down; both halves become double before squaring, so the
    // squares keep their precision.
    const __m128d lowHalf = _mm_cvtps_pd(magnitudes), highHalf = _mm_cvtps_pd(_mm_movehl_ps(magnitudes, magnitudes));
    low = _mm_add_pd(low, _mm_mul_pd(lowHalf, lowHalf));
    high = _mm_add_pd(high, _mm_mul_pd(highHalf, highHalf));
}
} // namespace

void LevelCollector::Channel::add(const float* samples, int32_t count)
{
    // Eight lanes side by side: two peaks of four and four sums of two, the tail sample by sample.
    __m128 peakA = _mm_loadu_ps(&peaks[0]), peakB = _mm_loadu_ps(&peaks[4]);
    __m128d sums[4];
    for (size_t pair = 0; pair < 4; ++pair)
        sums[pair] = _mm_loadu_pd(&squares[2 * pair]);
    int32_t i = 0;
    // For example, with 21 samples the steps cover 0..15 and the tail loop takes the last 5.
    for (; i + int32_t(kLanes) <= count; i += int32_t(kLanes))
    {
        const __m128 a = finiteMagnitudes(samples + i), b = finiteMagnitudes(samples + i + 4);
        peakA = _mm_max_ps(peakA, a);
        peakB = _mm_max_ps(peakB, b);
        addSquares(a, sums[0], sums[1]);
        addSquares(b, sums[2], sums[3]);
    }
    _mm_storeu_ps(&peaks[0], peakA);
    _mm_storeu_ps(&peaks[4], peakB);
    for (size_t pair = 0; pair < 4; ++pair)
        _mm_storeu_pd(&squares[2 * pair], sums[pair]);
    for (; i < count; ++i)
    {
        const float raw = std::fabs(samples[i]);
        // The scalar form of the same filter: NaN and infinity compare false and count as 0.
        const float magnitude = raw <= std::numeric_limits<float>::max() ? raw : 0.0f;
        peaks[0] = std::max(peaks[0], magnitude);
        squares[0] += double(magnitude) * double(magnitude);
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
        levels.peak[c] = *std::max_element(channels[c].peaks.begin(), channels[c].peaks.end());
        const double sum = std::accumulate(channels[c].squares.begin(), channels[c].squares.end(), 0.0);
        // Zero frames give an RMS of 0 rather than a division by zero.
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
