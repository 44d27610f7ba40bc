/*
 * Turns an AnalysisResult into the tool's two reports: a block of text for people and a single
 * line of JSON for scripts. Both draw on the same fields: the meter readout texts, indexed by
 * meter constants; the per-passage readings; the file summary; the whole-file levels and loudness;
 * the snapshot paths; the failed checks, warnings and error. The text side builds its lines
 * through format and fixed printf widths, so the columns line up. The JSON side uses ordered_json,
 * so keys come out in the order they are set, and kReadouts and kHolds give the key for each
 * meter.
 */
#include "Reports.h"

#include "Decibels.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace
{
// The read-outs a window shows, under the names the JSON report gives them.
struct NamedReadout
{
    // The JSON key under which the readout appears.
    const char* key;
    // An index into MeterReadings::texts.
    int32_t meter;
};

// The passages add the peak holds: a passage's own peak, where the all-time peak keeps the
// loudest of the programme so far.
const NamedReadout kHolds[] = {{"peak_hold_left", kMeterPeakHoldL}, {"peak_hold_right", kMeterPeakHoldR}};

// The end-of-file read-outs use the all-time peaks; passages add kHolds on top of these.
const NamedReadout kReadouts[] = {
    {"peak_left", kMeterAllTimePeakL}, {"peak_right", kMeterAllTimePeakR}, {"rms_left", kMeterRmsL},
    {"rms_right", kMeterRmsR},         {"dr_left", kMeterDynamicRangeL},  {"dr_right", kMeterDynamicRangeR},
    {"dr_combined", kMeterDynamicRangeLR}, {"correlation", kMeterCorrelation},
};

double peakDbfs(const FileSummary& summary)
{
    return decibels(summary.highestPeak);
}

// Output is cut at 255 characters by the fixed buffer, and the arguments must match the pattern's
// types, which is why 64-bit counts are cast to long long for %lld.
std::string format(const char* pattern, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// What the window shows at the end of each passage of the demonstration programme.
std::string passageTable(const AnalysisResult& r)
{
    // In the same order as the header line below, one meter per column.
    const int32_t columns[] = {kMeterPeakHoldL, kMeterPeakHoldR, kMeterRmsL,           kMeterRmsR,
                               kMeterDynamicRangeL, kMeterDynamicRangeR, kMeterDynamicRangeLR, kMeterCorrelation};
    std::string out = format("  %-18s %9s %9s %9s %9s %9s %9s %9s %9s\n", "at the end of", "pk hold L", "pk hold R",
                             "RMS L", "RMS R", "DR L", "DR R", "DR L+R", "corr");
    for (const auto& [name, readings] : r.passages)
    {
        out += format("  %-18s", name.c_str());
        for (int32_t meter : columns)
            out += format(" %9s", readings.texts[size_t(meter)].c_str());
        out += "\n";
    }
    return out + "\n";
}

std::string summaryLine(const FileSummary& summary)
{
    const double peak = peakDbfs(summary);
    // A non-finite peak prints as -oo dBFS rather than as a number.
    std::string line = "  highest peak " + (std::isfinite(peak) ? format("%.1f dBFS", peak) : std::string("-oo dBFS"));
    if (summary.over)
        line += " (over)";
    line += "\n  dynamic range ";
    // No blocks means no min, median or max to show, so the line ends with the reason.
    if (summary.rangeBlocks == 0)
        return line + "not measured: no signal after the meter settled\n";
    return line + format("min %.1f dB, median %.1f dB, max %.1f dB over %lld blocks with signal\n",
                         summary.rangeMinDb, summary.rangeMedianDb, summary.rangeMaxDb,
                         static_cast<long long>(summary.rangeBlocks));
}
std::string decibelText(double db, int decimals = 2)
{
    // Infinities print as +oo or -oo; finite values use the given decimals, two unless stated.
    return std::isfinite(db) ? format("%.*f", decimals, db) : std::string(db > 0 ? "+oo" : "-oo");
}

std::string channelRow(const char* label, const std::array<double, 2>& db, const char* unit)
{
    return format("  %-18s %8s %8s  %s\n", label, decibelText(db[0]).c_str(), decibelText(db[1]).c_str(), unit);
}

// The whole input's levels and loudness, beside the readings at its end.
std::string wholeFileLines(const AnalysisResult& r)
{
    const WholeFileLevels& levels = r.levels;
    std::string out = format("  %-18s %8s %8s\n", "whole file", "left", "right");
    out += channelRow("sample peak", levels.peakDbfs(), "dBFS");
    out += channelRow("RMS", levels.rmsDbfs(), "dBFS");
    // The label spells out the offset that rmsMeterScaleDb adds.
    out += channelRow("RMS, meter scale", levels.rmsMeterScaleDb(), "dB (RMS + 3.01 dB, as the meter reads)");
    const LoudnessSummary& l = r.loudness;
    // Unmeasured loudness prints its reason in place of both the true peak and the loudness
    // figures.
    if (!l.measured)
        return out + format("  %-18s %s\n", "loudness", l.notMeasuredWhy);
    // Some inputs have loudness but no true peak, so this row is shown only when true peak was
    // measured.
    if (l.truePeakMeasured)
        out += channelRow("true peak", {decibels(l.truePeak[0]), decibels(l.truePeak[1])}, "dBTP");
    out += format("  %-18s %s LUFS integrated, %.1f LU range\n", "loudness",
                  decibelText(l.integratedLufs, 1).c_str(), l.rangeLu);
    return out + format("  %-18s %s LUFS momentary, %s LUFS short-term (highest)\n", "",
                        decibelText(l.maxMomentaryLufs, 1).c_str(),
                        decibelText(l.maxShortTermLufs, 1).c_str());
}

// Names the window pictures written; a long series by its first and last.
std::string snapshotLines(const AnalysisResult& r)
{
    std::string out;
    const auto& series = r.snapshotSeries;
    // A single series picture is named in full; a longer series gives its count, first and last.
    if (series.size() == 1)
        out += "  window snapshot  " + series.front() + "\n";
    else if (!series.empty())
        out += format("  window snapshots %zu, ", series.size()) + series.front() + " ... " + series.back() + "\n";
    // The final picture is listed separately from the series.
    if (!r.snapshot.empty())
        out += "  window snapshot  " + r.snapshot + "\n";
    return out;
}
} // namespace

std::string textReport(const AnalysisResult& r)
{
    const auto& t = r.readings.texts;
    // A zero sample rate gives 0 s rather than a division by zero.
    const double seconds = r.sampleRate > 0 ? double(r.frames) / r.sampleRate : 0.0;
    std::string out = r.name + "\n";
    // For example, 48000 Hz, 2 channels and 96000 frames give "48000 Hz, 2 channels, 96000 frames
    // (2.0 s), block ..." with the block size last.
    out += format("  %d Hz, %d channel%s, %lld frames (%.1f s), block %d\n", r.sampleRate, r.channels,
                  r.channels == 1 ? "" : "s", static_cast<long long>(r.frames), seconds, r.block);
    if (!r.error.empty())
        out += "  error: " + r.error + "\n";
    for (const std::string& warning : r.warnings)
        out += "  warning: " + warning + "\n";
    out += "\n";
    out += format("  %-16s %8s %8s\n", "", "left", "right");
    out += format("  %-16s %8s %8s\n", "all-time peak", t[kMeterAllTimePeakL].c_str(), t[kMeterAllTimePeakR].c_str());
    out += format("  %-16s %8s %8s\n", "RMS", t[kMeterRmsL].c_str(), t[kMeterRmsR].c_str());
    out += format("  %-16s %8s %8s\n", "dynamic range", t[kMeterDynamicRangeL].c_str(),
                  t[kMeterDynamicRangeR].c_str());
    out += format("  %-16s %8s\n", "  combined", t[kMeterDynamicRangeLR].c_str());
    out += format("  %-16s %8s\n\n", "correlation", t[kMeterCorrelation].c_str());
    // The passage table appears only for the demonstration programme, which is the only input with
    // passages.
    if (!r.passages.empty())
        out += passageTable(r);
    out += "  summary\n" + summaryLine(r.summary) + "\n" + wholeFileLines(r);
    for (const ThresholdFailure& failure : r.failedChecks)
        out += "  failed check: " + failure.reason + "\n";
    const std::string snapshots = snapshotLines(r);
    // The blank line before the snapshot names appears only when there are any.
    return snapshots.empty() ? out : out + "\n" + snapshots;
}

namespace
{
using Json = nlohmann::ordered_json;

Json pair(const std::array<double, 2>& values)
{
    return Json::array({values[0], values[1]});
}

Json loudnessObject(const LoudnessSummary& l)
{
    // Unmeasured loudness becomes a JSON null rather than an object of meaningless figures.
    if (!l.measured)
        return nullptr;
    return {{"integrated_lufs", l.integratedLufs},
            {"range_lu", l.rangeLu},
            {"max_momentary_lufs", l.maxMomentaryLufs},
            {"max_short_term_lufs", l.maxShortTermLufs},
            {"true_peak_dbtp", l.truePeakMeasured ? pair({decibels(l.truePeak[0]), decibels(l.truePeak[1])}) : nullptr}};
}

// With holds, the hold keys follow the other read-outs in the ordered object.
Json readoutsOf(const MeterReadings& readings, bool withHolds)
{
    Json readouts = Json::object();
    for (const NamedReadout& readout : kReadouts)
        readouts[readout.key] = readings.texts[size_t(readout.meter)];
    for (const NamedReadout& readout : kHolds)
        if (withHolds)
            readouts[readout.key] = readings.texts[size_t(readout.meter)];
    return readouts;
}

void addWarningsAndError(Json& json, const AnalysisResult& r)
{
    // Both keys are always present: warnings as an array, possibly empty, and error as null when
    // there is none.
    json["warnings"] = r.warnings;
    json["error"] = r.error.empty() ? Json(nullptr) : Json(r.error);
}

// Invalid UTF-8 in a file name becomes U+FFFD, and everything outside ASCII is escaped, so that
// the line is valid JSON whatever the name holds.
std::string oneLine(const Json& json)
{
    return json.dump(-1, ' ', true, Json::error_handler_t::replace);
}
} // namespace

std::string jsonReport(const AnalysisResult& r)
{
    // The file name is the first key, and the only measured-independent field besides warnings and
    // error.
    Json json = {{"file", r.name}};
    // An unmeasured input gets only file, warnings and error.
    if (!r.measured)
    {
        addWarningsAndError(json, r);
        return oneLine(json);
    }
    const FileSummary& s = r.summary;
    // When no block had signal, the range figures are NaN, which nlohmann writes as null.
    const bool measured = s.rangeBlocks > 0;
    json["sample_rate"] = r.sampleRate;
    json["channels"] = r.channels;
    json["frames"] = r.frames;
    json["block"] = r.block;
    // Copied into vectors so each becomes a JSON array of numbers.
    json["meters"] = Json(std::vector<double>(r.readings.linear.begin(), r.readings.linear.end()));
    json["positions"] = Json(std::vector<double>(r.readings.positions.begin(), r.readings.positions.end()));
    json["readouts"] = readoutsOf(r.readings, false);
    json["summary"] = {{"peak_dbfs", peakDbfs(s)},
                       {"over", s.over},
                       {"dr_blocks", s.rangeBlocks},
                       {"dr_min_db", measured ? s.rangeMinDb : NAN},
                       {"dr_median_db", measured ? s.rangeMedianDb : NAN},
                       {"dr_max_db", measured ? s.rangeMaxDb : NAN}};
    json["levels"] = {{"peak_dbfs", pair(r.levels.peakDbfs())},
                      {"rms_dbfs", pair(r.levels.rmsDbfs())},
                      {"rms_meter_scale_db", pair(r.levels.rmsMeterScaleDb())}};
    json["loudness"] = loudnessObject(r.loudness);
    // Always an array, empty for ordinary inputs, so scripts need not test for the key.
    json["passages"] = Json::array();
    for (const auto& [name, readings] : r.passages)
    {
        Json passage = {{"name", name}};
        // update merges the read-out keys in after name.
        passage.update(readoutsOf(readings, true));
        json["passages"].push_back(passage);
    }
    if (!r.snapshot.empty())
        json["snapshot"] = r.snapshot;
    json["snapshot_series"] = r.snapshotSeries;
    // Always present, empty when every limit passed.
    json["failed_checks"] = Json::array();
    for (const ThresholdFailure& failure : r.failedChecks)
        json["failed_checks"].push_back(failure.reason);
    addWarningsAndError(json, r);
    return oneLine(json);
}
