// Which thresholds an analysed input fails, and why in words.
#pragma once

#include "FileSummary.h"
#include "LoudnessCollector.h"
#include "Thresholds.h"
#include "WholeFileLevels.h"

#include <string>
#include <vector>

struct ThresholdFailure
{
    int status;
    std::string reason;
};

std::vector<ThresholdFailure> checkThresholds(const Thresholds& limits, const FileSummary& summary,
                                              const LoudnessSummary& loudness);
