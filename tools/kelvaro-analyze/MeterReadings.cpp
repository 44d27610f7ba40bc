/*
 * Reads all kMeterTotal meters of a hosted effect by index. linearOf returns only the raw linear
 * values, which is cheap enough to call after every block. of also takes each meter's display
 * position from getMeter and its read-out text from getMeterValueString.
 */
#include "MeterReadings.h"

#include "QVEffect.h"

const std::array<const char*, kMeterTotal> kMeterNames = {
    "peak_left",          "peak_right",          "rms_left",           "rms_right",
    "rms_hold_left",      "rms_hold_right",      "all_time_peak_left", "all_time_peak_right",
    "peak_hold_left",     "peak_hold_right",     "dr_left",            "peak_smooth_left",
    "dr_right",           "peak_smooth_right",   "dr_combined",        "peak_smooth_max",
    "silence_left",       "silence_right",       "correlation",
};

namespace
{
constexpr int32_t kReadoutLength = 63;
}

MeterValues MeterReadings::linearOf(QVEffect& effect)
{
    MeterValues values{};
    for (int32_t index = 0; index < kMeterTotal; ++index)
        values[size_t(index)] = effect.getMeterLinear(index);
    return values;
}

MeterReadings MeterReadings::of(QVEffect& effect)
{
    MeterReadings readings;
    readings.linear = linearOf(effect);
    for (int32_t index = 0; index < kMeterTotal; ++index)
    {
        readings.positions[size_t(index)] = effect.getMeter(index);
        // The buffer is one char longer than the length handed to the effect, and assigning it to
        // a std::string copies up to the first zero byte.
        char text[kReadoutLength + 1];
        effect.getMeterValueString(index, text, kReadoutLength);
        readings.texts[size_t(index)] = text;
    }
    return readings;
}
