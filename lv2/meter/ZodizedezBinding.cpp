// The meter's nineteen meters as control outputs, with the linear values its window reads
// (amplitudes, crest ratios on which a sine reads 1, silence flags, correlation mapped to 0..1).
#include "Lv2EffectBinding.h"

#include "Zodizedez.h"
#include "ZodizedezMeter.h"

namespace
{
constexpr float kLevel = 1.0f;
constexpr float kCrestRatio = 100.0f; // 40 dB of dynamic range
constexpr float kFlag = 1.0f;

constexpr Lv2MeterOutput kMeterOutputs[] = {
    {kMeterPeakL, "peak_l", "Peak left", kLevel},
    {kMeterPeakR, "peak_r", "Peak right", kLevel},
    {kMeterRmsL, "rms_l", "RMS left", kLevel},
    {kMeterRmsR, "rms_r", "RMS right", kLevel},
    {kMeterRmsHoldL, "rms_hold_l", "RMS hold left", kLevel},
    {kMeterRmsHoldR, "rms_hold_r", "RMS hold right", kLevel},
    {kMeterAllTimePeakL, "all_time_peak_l", "All-time peak left", kLevel},
    {kMeterAllTimePeakR, "all_time_peak_r", "All-time peak right", kLevel},
    {kMeterPeakHoldL, "peak_hold_l", "Peak hold left", kLevel},
    {kMeterPeakHoldR, "peak_hold_r", "Peak hold right", kLevel},
    {kMeterDynamicRangeL, "dr_l", "Dynamic range left", kCrestRatio},
    {kMeterPeakSmoothL, "peak_smooth_l", "Smoothed peak left", kLevel},
    {kMeterDynamicRangeR, "dr_r", "Dynamic range right", kCrestRatio},
    {kMeterPeakSmoothR, "peak_smooth_r", "Smoothed peak right", kLevel},
    {kMeterDynamicRangeLR, "dr_lr", "Dynamic range combined", kCrestRatio},
    {kMeterPeakSmoothMax, "peak_smooth_max", "Smoothed peak larger", kLevel},
    {kMeterSilenceL, "silence_l", "Silence left", kFlag},
    {kMeterSilenceR, "silence_r", "Silence right", kFlag},
    {kMeterCorrelation, "correlation", "Correlation", kFlag},
};

// Under the address the window's information panel shows.
constexpr Lv2EffectBinding kBinding{"http://www.auvenor.example.com/lv2/kelvaro", "Kelvaro", "Auvenor",
                                    "http://www.auvenor.example.com/", kMeterOutputs,
                                    Zodizedez::kCustomDataResetPeaks};
} // namespace

const Lv2EffectBinding& lv2EffectBinding()
{
    return kBinding;
}
