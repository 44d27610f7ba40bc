/*
 * Compares an input's summary and loudness with the limits a script set, and returns one failure
 * for each limit that is broken or cannot be checked. Each failure carries its exit status and a
 * sentence. Unset limits are skipped. The list follows a fixed order: over, then true peak, then
 * integrated loudness, then dynamic range.
 */
#include "ThresholdCheck.h"

#include "Decibels.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Infinities become +oo or -oo so the sentence still reads; other values get one decimal, such as
// "-14.2 LUFS".
std::string figure(double value, const char* unit)
{
    char text[48];
    if (std::isfinite(value))
        std::snprintf(text, sizeof text, "%.1f %s", value, unit);
    else
        std::snprintf(text, sizeof text, "%s %s", value > 0 ? "+oo" : "-oo", unit);
    return text;
}
} // namespace

std::vector<ThresholdFailure> checkThresholds(const Thresholds& limits, const FileSummary& summary,
                                              const LoudnessSummary& loudness)
{
    std::vector<ThresholdFailure> failures;
    if (limits.failOnOver && summary.over)
        failures.push_back({kExitOver, "has an over"});
    // A limit that cannot be checked fails: a script must not take an unmeasured file for a compliant one.
    if (limits.maxTruePeakDbtp && !loudness.truePeakMeasured)
        failures.push_back({kExitTruePeak, std::string("true peak ") + loudness.notMeasuredWhy});
    else if (limits.maxTruePeakDbtp)
    {
        // The louder channel decides, converted from linear to dBTP.
        const double truePeak = decibels(std::max(loudness.truePeak[0], loudness.truePeak[1]));
        if (truePeak > *limits.maxTruePeakDbtp)
            failures.push_back({kExitTruePeak, "true peak " + figure(truePeak, "dBTP") + " is above " +
                                                   figure(*limits.maxTruePeakDbtp, "dBTP")});
    }
    const double integrated = loudness.integratedLufs;
    if ((limits.minIntegratedLufs || limits.maxIntegratedLufs) && !loudness.measured)
        failures.push_back({kExitLoudness, std::string("integrated loudness ") + loudness.notMeasuredWhy});
    else if (limits.minIntegratedLufs && !(integrated >= *limits.minIntegratedLufs))
        failures.push_back({kExitLoudness, "integrated loudness " + figure(integrated, "LUFS") + " is below " +
                                               figure(*limits.minIntegratedLufs, "LUFS")});
    // Checked separately from the minimum, so a file can be reported both below and above only
    // when both limits are set.
    if (limits.maxIntegratedLufs && integrated > *limits.maxIntegratedLufs)
        failures.push_back({kExitLoudness, "integrated loudness " + figure(integrated, "LUFS") + " is above " +
                                               figure(*limits.maxIntegratedLufs, "LUFS")});
    // With no blocks that had signal, the limit fails as unmeasured; otherwise the median is
    // compared, so a file that is briefly compressed can still pass.
    if (limits.minDynamicRangeDb && (summary.rangeBlocks == 0 || summary.rangeMedianDb < *limits.minDynamicRangeDb))
        failures.push_back({kExitDynamicRange,
                            summary.rangeBlocks == 0 ? std::string("dynamic range not measured: no signal")
                                                     : "median dynamic range " + figure(summary.rangeMedianDb, "dB") +
                                                           " is below " + figure(*limits.minDynamicRangeDb, "dB")});
    return failures;
}
