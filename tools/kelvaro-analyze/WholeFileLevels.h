// The whole input's sample peak and RMS per channel, which a fade-out cannot hide the way it
// lowers the meter's readings at the end. Non-finite samples are left out.
#pragma once

#include "MeterRun.h"

#include <array>
#include <cstdint>

struct WholeFileLevels
{
    std::array<double, 2> peak{};  // linear, highest absolute sample
    std::array<double, 2> rms{};   // linear, plain sample RMS (a full-scale sine: 0.707)
    std::array<double, 2> peakDbfs() const;
    std::array<double, 2> rmsDbfs() const;
    std::array<double, 2> rmsMeterScaleDb() const; // on the meter's +3.01 dB scale
};

class LevelCollector : public SampleObserver
{
public:
    void onSamples(const float* left, const float* right, int32_t frames) override;
    WholeFileLevels levels() const;

private:
    // Partial peaks and sums per channel: a long file then adds in parallel and rounds less.
    static constexpr size_t kLanes = 8;
    struct Channel
    {
        std::array<float, kLanes> peaks{};
        std::array<double, kLanes> squares{};
        void add(const float* samples, int32_t frames);
    };
    std::array<Channel, 2> channels;
    int64_t frames = 0;
};
