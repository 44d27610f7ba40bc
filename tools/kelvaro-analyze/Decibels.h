// Levels in decibels: silence is minus infinity, which the reports print as -oo or null.
#pragma once

#include <cmath>

inline double decibels(double linear)
{
    return linear > 0 ? 20.0 * std::log10(linear) : -INFINITY;
}

// The meter's RMS scale reads this far above a sample RMS, so that a sine reads its peak level.
constexpr double kMeterRmsOffsetDb = 3.0103;
