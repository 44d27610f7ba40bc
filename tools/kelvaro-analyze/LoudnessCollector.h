// Loudness in the terms broadcast and streaming deliveries are checked against: integrated loudness,
// loudness range, the highest momentary and short-term loudness and, when asked, the true peak
// per channel, measured on the input as read (before the meter's Mono switch).
#pragma once

#include "MeterRun.h"

#include <ebur128.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

struct LoudnessSummary
{
    bool measured = false;
    const char* notMeasuredWhy = "not measurable at this sample rate";
    double integratedLufs = -INFINITY;
    double rangeLu = 0;
    double maxMomentaryLufs = -INFINITY;
    double maxShortTermLufs = -INFINITY;
    bool truePeakMeasured = false;
    std::array<double, 2> truePeak{}; // linear; a mono input's one channel in both
};

class LoudnessCollector : public SampleObserver
{
public:
    // channels: the input's own count; a mono input is measured as one channel, not as two.
    LoudnessCollector(int32_t sampleRate, int32_t channels, bool truePeak);
    ~LoudnessCollector() override;
    LoudnessCollector(const LoudnessCollector&) = delete;
    LoudnessCollector& operator=(const LoudnessCollector&) = delete;

    void onSamples(const float* left, const float* right, int32_t frames) override;
    LoudnessSummary summary() const;

    // The latest momentary (400 ms) and short-term (3 s) loudness, updated every 100 ms.
    double momentaryLufs() const { return momentary; }
    double shortTermLufs() const { return shortTerm; }

private:
    // Momentary and short-term loudness are means over the last 4 and 30 steps of 100 ms.
    static constexpr size_t kMomentarySteps = 4, kShortTermSteps = 30;

    void add(const float* left, const float* right, int32_t frames);
    void completeStep();
    double meanLoudness(size_t steps) const;

    ebur128_state* state = nullptr;
    int32_t channelCount;
    int32_t stepFrames;
    int32_t framesIntoStep = 0;
    std::vector<float> interleaved;
    std::array<double, kShortTermSteps> stepEnergies{};
    size_t latestStep = 0;
    double momentary = -INFINITY, shortTerm = -INFINITY;
    double maxMomentary = -INFINITY, maxShortTerm = -INFINITY;
};
