/*
 * Converts between the host's 32-bit words and the effect's normalised floats, clamping where a
 * conversion could overflow, and maps meter types, highlight codes and value keys through small
 * fixed tables.
 */
#include "AdapterValues.h"

#include <algorithm>
#include <array>

namespace
{
constexpr double kHostRange = 4294967295.0;
constexpr double kHostLowest = 2147483648.0;
constexpr float kMeterFullScale = 2147483648.0f;

struct SMeterTypePair
{
    SInt32 host;
    SInt32 effect;
};
constexpr std::array<SMeterTypePair, 5> kMeterTypes = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 0}}};

// Indexed by the host's highlight colour.
constexpr std::array<SInt32, 4> kHighlightCodes = {1, 3, 2, 4};
} // namespace

// An effect value outside 0..1, or NaN, would overflow the conversion.
SInt32 ToHostControlValue(float normalised)
{
    // NaN fails the >= test and becomes 0.
    const double value = normalised >= 0.0f ? std::min(double(normalised), 1.0) : 0.0;
    // 0 gives -2147483648, 1 gives 2147483647, and 0.5 gives -0.5, truncated to 0.
    return SInt32(value * kHostRange - kHostLowest);
}

float ToEffectValue(SInt32 hostValue)
{
    // The inverse: -2147483648 gives 0 and 2147483647 gives 1.
    return float((double(hostValue) + kHostLowest) / kHostRange);
}

UInt32 ToHostMeterValue(float linear)
{
    if (linear > 1.0f)
        return 0xFFFFFFFFu;
    // Also catches NaN, which fails every comparison.
    if (!(linear >= 0.0f))
        return 0;
    // 1.0 gives exactly 2147483648, i.e. 0x80000000.
    return UInt32(linear * kMeterFullScale);
}

std::optional<SInt32> EffectMeterTypeOf(char hostMeterType)
{
    for (const SMeterTypePair& pair : kMeterTypes)
        if (pair.host == hostMeterType)
            return pair.effect;
    return std::nullopt;
}

SInt32 HighlightCodeOf(SInt16 highlighted, SInt16 colour)
{
    // A colour of 1 gives code 3.
    if (highlighted == 0 || colour < 0 || size_t(colour) >= kHighlightCodes.size())
        return 0;
    return kHighlightCodes[size_t(colour)];
}

bool IsValueKey(SInt16 key)
{
    const bool digit = key >= '0' && key <= '9';
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    return digit || letter || key == '+' || key == ',' || key == '-' || key == '.';
}
