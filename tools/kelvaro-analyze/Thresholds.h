// The limits a script can set on every input; a file outside one makes the exit status say which.
#pragma once

#include <optional>

struct Thresholds
{
    bool failOnOver = false;
    std::optional<double> maxTruePeakDbtp;
    std::optional<double> minIntegratedLufs, maxIntegratedLufs;
    std::optional<double> minDynamicRangeDb; // the median of the combined reading
};

// Exit statuses of failed thresholds. Several failing give the lowest; an input that could not be
// analysed (1) comes before all of them.
constexpr int kExitOver = 3;
constexpr int kExitTruePeak = 4;
constexpr int kExitLoudness = 5;
constexpr int kExitDynamicRange = 6;
