/*
 * Builds the list of claimed rates by asking the type's Gestalt for its sample-rate support word,
 * then adding each family whose bit is set in it. The two base families are always included.
 */
#include "SampleRateSupport.h"

namespace
{
constexpr SInt32 kGestaltSampleRateSupport = 32;

struct SRateFamily
{
    SInt32 fSupportBit;  // 0: always claimed
    SInt32 fRates[5];    // ends at the first 0
};

constexpr SRateFamily kFamilies[] = {
    {0, {8000, 11025, 16000, 22050, 32000}},
    {0, {44100, 48000}},
    {2, {88200, 96000}},
    {4, {176400, 192000}},
    {8, {352800, 384000}},
};
} // namespace

std::vector<SInt32> ClaimedSampleRates(CRoutineTable& routines, OSType type)
{
    SInt32 support = 0;
    // A failed query counts as no extra support, so only the base rates up to 48 kHz come back.
    // For example, support 6 sets bits 2 and 4 and adds 88.2, 96, 176.4 and 192 kHz.
    if (routines.Gestalt(type, kGestaltSampleRateSupport, &support) != 0)
        support = 0;
    std::vector<SInt32> rates;
    for (const SRateFamily& family : kFamilies)
        if (family.fSupportBit == 0 || (support & family.fSupportBit) != 0)
            for (SInt32 rate : family.fRates)
                if (rate != 0)
                    rates.push_back(rate);
    return rates;
}
