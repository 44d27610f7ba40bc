// Meters and clip lights of an effect with four meters of effect types 0, 1, 0 and 3 and two clip
// lights, read through the routine table.

#include <gtest/gtest.h>

#include "AdapterHostFixture.h"
#include "CPTAdapterProcess.h"
#include "CTestEffect.h"
#include "GuardedOutput.h"

namespace
{
class TestEffectMeters : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        CAdapterHostFixture::SetUp();
        // fIndex is the instance that every host call here names together with kStereoType;
        // fEffect lets a test set the meter and clip values that the routines then report.
        fIndex = Instantiate(kStereoType);
        fEffect = &EffectOf<CTestEffect>(kStereoType, fIndex);
    }

    // Returns the one-based host meter index, or 0 when there is none. It starts at -1 so that a
    // routine writing nothing shows up, and it uses EXPECT_EQ because gtest's fatal assertions
    // only work in void functions.
    SInt32 MeterIndexByType(char hostType, SInt32 nth)
    {
        SInt32 meter = -1;
        EXPECT_EQ(host::GetMeterIndexByType(kStereoType, fIndex, hostType, nth, &meter), 0);
        return meter;
    }

    SInt32 fIndex = 0;
    CTestEffect* fEffect = nullptr;
};

TEST_F(TestEffectMeters, MeterValuesAreFullScaleAtOneAndSaturateOutsideZeroToOne)
{
    // Full scale is 0x80000000 at 1.0, so 0.25 gives 0x20000000; anything above 1.0 saturates at
    // 0xFFFFFFFF, and anything at or below 0 gives 0.
    const std::pair<float, UInt32> cases[] = {
        {1.5f, 0xFFFFFFFFu}, {1.0f, 0x80000000u}, {0.25f, 0x20000000u}, {0.0f, 0u}, {-0.1f, 0u}};
    SInt32 count = 0;
    ASSERT_EQ(host::GetNumMeters(kStereoType, fIndex, &count), 0);
    ASSERT_EQ(count, CTestEffect::kMeterCount);
    for (const auto& [linear, expected] : cases)
    {
        // Host meter indexes start at 1, so host meter 2 reads the effect's meter 1.
        fEffect->meterLinear[1] = linear;
        SInt32 value = 0;
        ASSERT_EQ(host::GetMeterVal(kStereoType, fIndex, 2, &value), 0);
        EXPECT_EQ(UInt32(value), expected) << linear;
    }
}

TEST_F(TestEffectMeters, HostMeterTypesFindTheEffectsMetersInIndexOrder)
{
    // The effect's meters have types 0, 1, 0 and 3, so host type 5 matches host meters 1 and 3.
    // nth counts from 1, so the zeroth or a third answers 0.
    constexpr SInt32 kHostTypeOfEffectType0 = 5;
    EXPECT_EQ(MeterIndexByType(kHostTypeOfEffectType0, 1), 1);
    EXPECT_EQ(MeterIndexByType(kHostTypeOfEffectType0, 2), 3);
    EXPECT_EQ(MeterIndexByType(kHostTypeOfEffectType0, 3), 0);
    EXPECT_EQ(MeterIndexByType(kHostTypeOfEffectType0, 0), 0);
    EXPECT_EQ(MeterIndexByType(0, 1), 2) << "host type 0 is effect type 1";
    EXPECT_EQ(MeterIndexByType(2, 1), 4) << "host type 2 is effect type 3";
    for (SInt32 nth : {-1, 0, 1, 2})
        EXPECT_EQ(MeterIndexByType(4, nth), 0) << "host type 4 has no meters";
    // Counts follow the same mapping: two of host type 5, one each of 0 and 2, and none for any
    // other type.
    const std::pair<char, SInt32> counts[] = {{5, 2}, {0, 1}, {2, 1}, {1, 0}, {4, 0}, {-1, 0}};
    for (const auto& [hostType, expected] : counts)
    {
        SInt32 count = -1;
        ASSERT_EQ(host::GetNumMetersOfType(kStereoType, fIndex, hostType, &count), 0);
        EXPECT_EQ(count, expected) << hostType;
    }
}

TEST_F(TestEffectMeters, OnlyMetersOfEffectType3AreVerticalAndTheAnswerIsOneByte)
{
    const SInt32 meters[] = {INT32_MIN, -1, 0, 1, 2, 3, 4, 5, INT32_MAX};
    for (SInt32 meter : meters)
    {
        // Starting from 0x5A means an untouched output can't pass for a written 0. GuardsIntact is
        // the test's check that only the single char was written.
        GuardedOutput<char> orientation(char(0x5A));
        ASSERT_EQ(host::GetMeterOrientation(kStereoType, fIndex, meter, orientation.get()), 0);
        // Host meter 4, the type 3 meter, answers 1. Any other index, including both SInt32
        // extremes, still returns 0 and answers 0.
        EXPECT_EQ(orientation.value(), meter == 4 ? 1 : 0) << meter;
        EXPECT_TRUE(orientation.GuardsIntact()) << meter;
    }
}

// The host passes its meter type as a char; on Windows the rest of the argument's register is
// whatever the caller left there.
TEST_F(TestEffectMeters, OnlyTheLowByteOfTheHostMeterTypeCounts)
{
#if defined(__clang__) && !defined(_WIN32)
    GTEST_SKIP() << "this compiler's callers widen a char argument and its callees rely on it";
#endif
    using CountRoutine = ComponentResult(OSType, SInt32, SInt32, SInt32*);
    using IndexRoutine = ComponentResult(OSType, SInt32, SInt32, SInt32, SInt32*);
    // 0x7A5A5A05 keeps type 5 in its low byte. Calling the table entries with an SInt32 parameter
    // makes the junk above it really reach the routine.
    constexpr SInt32 kHostType5WithJunkAbove = SInt32(0x7A5A5A00 | 5);
    GuardedOutput<SInt32> count(-1);
    ASSERT_EQ(Routine<CountRoutine>(147)(kStereoType, fIndex, kHostType5WithJunkAbove, count.get()), 0);
    EXPECT_EQ(count.value(), 2);
    GuardedOutput<SInt32> meter(-1);
    ASSERT_EQ(Routine<IndexRoutine>(148)(kStereoType, fIndex, kHostType5WithJunkAbove, 2, meter.get()), 0);
    EXPECT_EQ(meter.value(), 3);
    EXPECT_TRUE(count.GuardsIntact() && meter.GuardsIntact());
}

TEST_F(TestEffectMeters, AnyNonZeroClipLightIsClippedUntilCleared)
{
    Boolean clipped = 1;
    ASSERT_EQ(host::GetClipState(kStereoType, fIndex, &clipped), 0);
    EXPECT_EQ(clipped, 0);
    fEffect->clips[1] = 1;
    ASSERT_EQ(host::GetClipState(kStereoType, fIndex, &clipped), 0);
    EXPECT_EQ(clipped, 1);
    // Clearing first leaves resetClips as the only update that ClearClipState records.
    fEffect->updates.clear();
    ASSERT_EQ(host::ClearClipState(kStereoType, fIndex), 0);
    EXPECT_EQ(fEffect->updates, std::vector<std::string>{"resetClips"});
}
} // namespace
