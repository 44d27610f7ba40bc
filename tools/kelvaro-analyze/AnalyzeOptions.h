// Command line of kelvaro-analyze.
#pragma once

#include "Thresholds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AnalyzeOptions
{
    std::vector<std::string> files; // empty: the demonstration programme; "-": standard input
    int32_t block = 512;
    bool mono = false;
    bool json = false;
    bool loudness = true;    // costs more than the meter and the whole-file levels together
    bool truePeak = false;   // oversampled peaks cost more than the rest of the analysis
    std::string csvPath;     // one row per input; "-": standard output
    bool quiet = false;      // no report on standard output, no warnings, no progress bar
    Thresholds thresholds;
    std::string tracePath;
    std::string plotPath;
    std::string snapshotPath;         // the window at the end of the input
    double snapshotEverySeconds = 0;  // 0: no series
    std::string snapshotDir;          // where the series goes
    std::string resourceDir;          // the window's bitmaps; empty: the build's folder
    int32_t jobs = 0; // 0: one per core
    bool help = false;
};

// The options, or nullopt with the reason in error.
std::optional<AnalyzeOptions> parseAnalyzeOptions(const std::vector<std::string>& args, std::string& error);

// The --help text; bitmapFolder is the default of --resources.
std::string analyzeUsage(const std::string& bitmapFolder);

// The exit statuses the usage promises.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
