// --csv: one row per input for a batch, in the order given, under a header that names each
// column with its unit. A failed input's row holds its name and why it failed.
#pragma once

#include "FileAnalysis.h"

#include <string>

std::string csvHeader();
std::string csvRow(const AnalysisResult& result); // ends in a newline
