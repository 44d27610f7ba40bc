/*
 * Builds the --csv header and rows from one fixed table of columns, each pairing a header name
 * with a function that renders that column's cell from an AnalysisResult. csvHeader and csvRow
 * walk the same table, so header names and cells line up by position, and a column added to the
 * table shows up in both. Columns that need measurement stay empty when the meter never ran, so a
 * failed input still gets a row with its name and error. Numbers print fixed-point, and non-finite
 * levels print as inf or -inf.
 */
#include "CsvReport.h"

#include "Decibels.h"

#include <cstdio>
#include <functional>

namespace
{
using Cell = std::function<std::string(const AnalysisResult&)>;

// Quoted when it holds a separator, a quote or a line break, as spreadsheets read it.
std::string field(const std::string& text)
{
    // Text with no comma, quote or line break passes unchanged; otherwise it is wrapped in quotes
    // and each inner quote is doubled, so x"y becomes "x""y".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Positive infinity prints as inf and negative infinity as -inf, and NaN leaves the cell empty;
// with the default two decimals, -3.0103 prints as -3.01.
std::string number(double value, int decimals = 2)
{
    if (!std::isfinite(value))
        return value > 0 ? "inf" : value < 0 ? "-inf" : "";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Reasons are joined with "; ", and an empty list gives an empty cell; a reason holding a comma is
// quoted later by field.
std::string joined(const std::vector<ThresholdFailure>& failures)
{
    std::string text;
    for (const ThresholdFailure& failure : failures)
    {
        if (!text.empty())
            text += "; ";
        text += failure.reason;
    }
    return text;
}

// Copies the meter's own end-of-input text for that meter index as it is, without reformatting.
Cell readout(int32_t meter)
{
    return [meter](const AnalysisResult& r) { return r.readings.texts[size_t(meter)]; };
}

// The cell stays empty when loudness was not measured, so it can be told apart from a measured
// silence, which prints -inf.
Cell loudness(double LoudnessSummary::*figure, int decimals)
{
    return [figure, decimals](const AnalysisResult& r) {
        return r.loudness.measured ? number(r.loudness.*figure, decimals) : "";
    };
}

// Takes a member function that returns both channels and picks one of them for each row.
Cell level(std::array<double, 2> (WholeFileLevels::*figure)() const, size_t channel)
{
    return [figure, channel](const AnalysisResult& r) { return number((r.levels.*figure)()[channel]); };
}

// True peak is stored linear and converted here, so 0.5 prints as -6.02; the cell is empty unless
// true peak was measured.
Cell truePeak(size_t channel)
{
    return [channel](const AnalysisResult& r) {
        return r.loudness.truePeakMeasured ? number(decibels(r.loudness.truePeak[channel])) : "";
    };
}

// The cell stays empty when no block entered the figures, because the FileSummary values then keep
// their 0 defaults and would otherwise read as a real 0 dB.
Cell dynamicRange(double FileSummary::*figure)
{
    return [figure](const AnalysisResult& r) { return r.summary.rangeBlocks > 0 ? number(r.summary.*figure) : ""; };
}

struct Column
{
    const char* name;
    Cell cell;
    bool needsMeasurement; // empty for an input the meter never ran on
};

// The static table is built once on the first call, and its order is the column order of the file.
const std::vector<Column>& columns()
{
    static const std::vector<Column> all = {
        {"file", [](const AnalysisResult& r) { return r.name; }, false},
        {"error", [](const AnalysisResult& r) { return r.error; }, false},
        {"sample_rate_hz", [](const AnalysisResult& r) { return std::to_string(r.sampleRate); }, true},
        {"channels", [](const AnalysisResult& r) { return std::to_string(r.channels); }, true},
        {"duration_s", [](const AnalysisResult& r) { return number(double(r.frames) / r.sampleRate, 3); }, true},
        {"sample_peak_left_dbfs", level(&WholeFileLevels::peakDbfs, 0), true},
        {"sample_peak_right_dbfs", level(&WholeFileLevels::peakDbfs, 1), true},
        {"rms_left_dbfs", level(&WholeFileLevels::rmsDbfs, 0), true},
        {"rms_right_dbfs", level(&WholeFileLevels::rmsDbfs, 1), true},
        {"rms_left_meter_scale_db", level(&WholeFileLevels::rmsMeterScaleDb, 0), true},
        {"rms_right_meter_scale_db", level(&WholeFileLevels::rmsMeterScaleDb, 1), true},
        {"over", [](const AnalysisResult& r) { return std::string(r.summary.over ? "yes" : "no"); }, true},
        {"dr_min_db", dynamicRange(&FileSummary::rangeMinDb), true},
        {"dr_median_db", dynamicRange(&FileSummary::rangeMedianDb), true},
        {"dr_max_db", dynamicRange(&FileSummary::rangeMaxDb), true},
        {"end_peak_left_db", readout(kMeterAllTimePeakL), true},
        {"end_peak_right_db", readout(kMeterAllTimePeakR), true},
        {"end_rms_left_db", readout(kMeterRmsL), true},
        {"end_rms_right_db", readout(kMeterRmsR), true},
        {"end_dr_left_db", readout(kMeterDynamicRangeL), true},
        {"end_dr_right_db", readout(kMeterDynamicRangeR), true},
        {"end_dr_combined_db", readout(kMeterDynamicRangeLR), true},
        {"end_correlation", readout(kMeterCorrelation), true},
        {"integrated_lufs", loudness(&LoudnessSummary::integratedLufs, 1), true},
        {"loudness_range_lu", loudness(&LoudnessSummary::rangeLu, 1), true},
        {"max_momentary_lufs", loudness(&LoudnessSummary::maxMomentaryLufs, 1), true},
        {"max_short_term_lufs", loudness(&LoudnessSummary::maxShortTermLufs, 1), true},
        {"true_peak_left_dbtp", truePeak(0), true},
        {"true_peak_right_dbtp", truePeak(1), true},
        {"failed_checks", [](const AnalysisResult& r) { return joined(r.failedChecks); }, true},
    };
    return all;
}
} // namespace

std::string csvHeader()
{
    std::string line;
    for (const Column& column : columns())
        line.append(line.empty() ? "" : ",").append(column.name);
    return line + "\n";
}

std::string csvRow(const AnalysisResult& result)
{
    std::string line;
    for (const Column& column : columns())
    {
        // Comparing addresses with the table's first entry leaves out only the leading comma;
        // empty cells still get their comma, so every row has as many fields as the header.
        if (&column != &columns().front())
            line += ',';
        // Unmeasured results fill only the file and error columns, which also keeps duration_s
        // from dividing by a sample rate that may still be 0.
        if (result.measured || !column.needsMeasurement)
            line += field(column.cell(result));
    }
    return line + "\n";
}
