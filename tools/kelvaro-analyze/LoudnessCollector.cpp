/*
 * Wraps a libebur128 state for integrated loudness, loudness range and optional true peak, and
 * works out momentary and short-term loudness itself from 100 ms steps. Audio goes to the library
 * in pieces that end on step boundaries. Each step's loudness is read back, turned into energy and
 * stored in a 30-slot ring, and the means of the last 4 and 30 slots give momentary and short-term
 * values whose maxima are kept. Without a state every call does nothing, and summary stays
 * unmeasured.
 */
#include "LoudnessCollector.h"

#include <algorithm>
#include <cmath>

namespace
{
// The K-weighted loudness of a mean-square energy summed over the channels, and back.
constexpr double kLoudnessOffset = -0.691;

// Energy 1 gives -0.691 LUFS. energyOf inverts this, and -inf maps to energy 0, so silent steps
// add nothing to a mean.
double loudnessOf(double energy)
{
    return energy > 0 ? kLoudnessOffset + 10.0 * std::log10(energy) : -INFINITY;
}

double energyOf(double lufs)
{
    return std::isfinite(lufs) ? std::pow(10.0, (lufs - kLoudnessOffset) / 10.0) : 0.0;
}

constexpr unsigned kStepMilliseconds = 100;
} // namespace

LoudnessCollector::LoudnessCollector(int32_t sampleRate, int32_t channels, bool truePeak)
    : channelCount(channels == 1 ? 1 : 2), stepFrames((sampleRate + 5) / 10)
{
    const int mode = EBUR128_MODE_I | EBUR128_MODE_LRA | (truePeak ? EBUR128_MODE_TRUE_PEAK : 0);
    if (sampleRate > 0)
        state = ebur128_init(unsigned(channelCount), static_cast<unsigned long>(sampleRate), mode);
}

LoudnessCollector::~LoudnessCollector()
{
    if (state != nullptr)
        ebur128_destroy(&state);
}

void LoudnessCollector::onSamples(const float* left, const float* right, int32_t frames)
{
    if (state == nullptr)
        return;
    // Fed in pieces that end on the 100 ms steps, so that each step's energy is exactly its own.
    while (frames > 0)
    {
        // With stepFrames 4800, framesIntoStep 4700 and a block of 512, the pieces are 100 frames,
        // which close the step, and then 412.
        const int32_t piece = std::min(frames, stepFrames - framesIntoStep);
        add(left, right, piece);
        left += piece;
        right += piece;
        frames -= piece;
        framesIntoStep += piece;
        if (framesIntoStep == stepFrames)
            completeStep();
    }
}

void LoudnessCollector::add(const float* left, const float* right, int32_t frames)
{
    // Non-finite samples count as silence: one NaN would otherwise void the whole measurement.
    const auto finite = [](float sample) { return std::isfinite(sample) ? sample : 0.0f; };
    // The buffer is reused between calls; a mono input takes only the left pointer.
    interleaved.resize(size_t(frames) * size_t(channelCount));
    for (int32_t i = 0; i < frames; ++i)
    {
        interleaved[size_t(i * channelCount)] = finite(left[i]);
        if (channelCount == 2)
            interleaved[size_t(i * 2 + 1)] = finite(right[i]);
    }
    ebur128_add_frames_float(state, interleaved.data(), size_t(frames));
}

void LoudnessCollector::completeStep()
{
    framesIntoStep = 0;
    double lufs = -INFINITY;
    ebur128_loudness_window(state, kStepMilliseconds, &lufs);
    // The ring advances before writing. Unfilled slots hold energy 0, so after one step momentary
    // reads 10·log10(4) ≈ 6.02 dB under that step's loudness, until four steps are in.
    latestStep = (latestStep + 1) % kShortTermSteps;
    stepEnergies[latestStep] = energyOf(lufs);
    momentary = meanLoudness(kMomentarySteps);
    shortTerm = meanLoudness(kShortTermSteps);
    maxMomentary = std::max(maxMomentary, momentary);
    maxShortTerm = std::max(maxShortTerm, shortTerm);
}

double LoudnessCollector::meanLoudness(size_t steps) const
{
    double sum = 0;
    for (size_t back = 0; back < steps; ++back)
        sum += stepEnergies[(latestStep + kShortTermSteps - back) % kShortTermSteps];
    return loudnessOf(sum / double(steps));
}

LoudnessSummary LoudnessCollector::summary() const
{
    LoudnessSummary summary;
    if (state == nullptr)
        return summary;
    summary.measured = true;
    ebur128_loudness_global(state, &summary.integratedLufs);
    ebur128_loudness_range(state, &summary.rangeLu);
    // A non-finite integrated value, such as NaN, is stored as -inf.
    summary.integratedLufs = std::isfinite(summary.integratedLufs) ? summary.integratedLufs : -INFINITY;
    summary.maxMomentaryLufs = maxMomentary;
    summary.maxShortTermLufs = maxShortTerm;
    // Reads the mode back from the state, so true peak is reported only when the state was created
    // with it.
    summary.truePeakMeasured = (state->mode & EBUR128_MODE_TRUE_PEAK) == EBUR128_MODE_TRUE_PEAK;
    for (int32_t channel = 0; summary.truePeakMeasured && channel < 2; ++channel)
        ebur128_true_peak(state, unsigned(std::min(channel, channelCount - 1)), &summary.truePeak[size_t(channel)]);
    return summary;
}
