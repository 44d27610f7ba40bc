// The adapter's control rules with an effect that has a master bypass and stepped, stepless and
// non-automatable parameters: control 1 is "Master Bypass", parameter p is control p + 2.

#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "AdapterHostFixture.h"
#include "AdapterValues.h"
#include "CPTAdapterProcess.h"
#include "CEffectProcessRTAS.h"
#include "CRecordingEditor.h"
#include "CTestEffect.h"
#include "GuardedOutput.h"

namespace
{
// Control numbers as the host sees them. Parameter p is control p + 2, after the bypass at 1.
constexpr SInt32 kBypass = 1;
constexpr SInt32 kGain = 2;
constexpr SInt32 kMode = 3;
constexpr SInt32 kAmount = 4;
// The two ends of the host's control range.
constexpr SInt32 kOn = kHostHighest;
constexpr SInt32 kOff = kHostLowest;

class TestEffectControls : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        CAdapterHostFixture::SetUp();
        // A static that persists across tests. It is reset so that no test inherits another's
        // parameter under the point.
        CRecordingEditor::sParameterUnderPoint = -1;
        fIndex = Instantiate(kStereoType);
        fProcess = &AdapterProcess(kStereoType, fIndex);
        fEffect = &EffectOf<CTestEffect>(kStereoType, fIndex);
    }

    // The host's text for a value: the process's length-prefixed text.
    std::string ValueText(SInt32 control, SInt32 value, SInt32 maxLen = 31)
    {
        // Reads the length-prefixed text: byte 0 is the count, followed by that many characters.
        unsigned char text[256] = {};
        EXPECT_EQ(fProcess->GetValueString(control, value, text, maxLen), 0);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    }

    std::string NameOfLength(SInt32 control, SInt32 maxLen)
    {
        char name[64] = {};
        SInt16 result = -1;
        EXPECT_EQ(host::GetControlNameOfLength(kStereoType, fIndex, control, name, maxLen, 0, &result), 0);
        EXPECT_EQ(result, 0);
        return name;
    }

    // The editor's calls since the last look whose names start with the word.
    static std::vector<std::string> EditorCalls(const std::string& word)
    {
        std::vector<std::string> calls;
        for (const std::string& call : CRecordingEditor::CallNames())
            if (call.starts_with(word))
                calls.push_back(call);
        CRecordingEditor::Log().clear();
        return calls;
    }

    SInt32 fIndex = 0;
    CPTAdapterProcess* fProcess = nullptr;
    CTestEffect* fEffect = nullptr;
};

TEST(AdapterValues, ConversionsReachBothEndsOfTheHostRangeAndItsMiddle)
{
    EXPECT_EQ(ToHostControlValue(0.0f), kOff);
    EXPECT_EQ(ToHostControlValue(1.0f), kOn);
    // 0.5 maps to the middle of the host range, 0. 0.0 and 1.0 map to the ends.
    EXPECT_EQ(ToHostControlValue(0.5f), 0);
    EXPECT_EQ(ToEffectValue(kOff), 0.0f);
    EXPECT_EQ(ToEffectValue(kOn), 1.0f);
    EXPECT_FLOAT_EQ(ToEffectValue(0), 0.5f);
    // For these values the round trip must be exact, not merely close.
    for (float value : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f})
        EXPECT_EQ(ToEffectValue(ToHostControlValue(value)), value) << "round trip of " << value;
}

TEST(AdapterValues, OnlyDigitsLettersAndPlusCommaMinusPointAreValueKeys)
{
    for (char key : std::string("7Qq+,-.09AZaz"))
        EXPECT_TRUE(IsValueKey(key)) << key;
    for (char key : std::string(" /%*:@[`{"))
        EXPECT_FALSE(IsValueKey(key)) << key;
}

TEST_F(TestEffectControls, TheMasterBypassComesFirstWithItsNamesOfEveryLength)
{
    SInt16 count = 0;
    ASSERT_EQ(host::GetNumControls(kStereoType, fIndex, &count), 0);
    // Four controls: the master bypass plus the effect's three parameters.
    EXPECT_EQ(count, 4);
    SInt32 bypassControl = 0;
    ASSERT_EQ(host::GetMasterBypassControl(kStereoType, fIndex, &bypassControl), 0);
    EXPECT_EQ(bypassControl, kBypass);
    char name[32] = {};
    ASSERT_EQ(host::GetControlName(kStereoType, fIndex, kBypass, name), 0);
    EXPECT_STREQ(name, "Master Bypass");
    EXPECT_EQ(NameOfLength(kBypass, 31), "Master Bypass");
    // Shorter limits give shorter names, not truncations. A limit of 8 gives "Bypass", 4 gives
    // "Byp", and Gain at 3 gives "Gn".
    EXPECT_EQ(NameOfLength(kBypass, 8), "Bypass");
    EXPECT_EQ(NameOfLength(kBypass, 4), "Byp");
    EXPECT_EQ(NameOfLength(kGain, 3), "Gn");
    EXPECT_EQ(NameOfLength(kAmount, 31), "Amount");
}

TEST_F(TestEffectControls, TheMasterBypassIsAnAutomatableTwoStepSwitchDefaultingToOff)
{
    // The switch splits at zero: 0 already reads "On" and -1 reads "Off".
    for (SInt32 value : {0, kOn})
        EXPECT_EQ(ValueText(kBypass, value), "On") << value;
    for (SInt32 value : {-1, kOff})
        EXPECT_EQ(ValueText(kBypass, value), "Off") << value;
    SInt32 number = -1;
    ASSERT_EQ(host::GetControlDefaultValue(kStereoType, fIndex, kBypass, &number), 0);
    EXPECT_EQ(number, kOff);
    ASSERT_EQ(host::GetControlType(kStereoType, fIndex, kBypass, &number), 0);
    EXPECT_EQ(number, 0);
    ASSERT_EQ(host::GetNumControlSteps(kStereoType, fIndex, kBypass, &number), 0);
    EXPECT_EQ(number, 2);
    SInt16 automatable = 0;
    ASSERT_EQ(host::IsControlAutomatable(kStereoType, fIndex, kBypass, &automatable), 0);
    EXPECT_EQ(automatable, 1);
    char text[] = "0.75";
    number = -1;
    // Text typed for the bypass converts to 0 here, whatever fraction it spells.
    ASSERT_EQ(fProcess->ConvertStringToValue(kBypass, &number, text), 0);
    EXPECT_EQ(number, 0);
}

TEST_F(TestEffectControls, TheMasterBypassSwitchesTheEffectsBypass)
{
    // The last argument is the switch. The one before it does not set the bypass, as the later
    // calls with 1 then 0 show.
    ASSERT_EQ(host::SetBypass(kStereoType, fIndex, 0, 1), 0);
    EXPECT_TRUE(fEffect->getBypass());
    GuardedOutput<Boolean> guarded(0x5A);
    ASSERT_EQ(host::GetBypass(kStereoType, fIndex, 1, guarded.get()), 0);
    EXPECT_EQ(guarded.value(), 1);
    EXPECT_TRUE(guarded.GuardsIntact());
    Boolean bypassed = 0;
    SInt32 value = 0;
    ASSERT_EQ(host::GetControlValue(kStereoType, fIndex, kBypass, &value), 0);
    EXPECT_EQ(value, kOn);
    // A negative value turns the bypass off through the control, just as the host's bypass routine
    // does.
    ASSERT_EQ(host::SetControlValue(kStereoType, fIndex, kBypass, -5), 0);
    EXPECT_FALSE(fEffect->getBypass());
    ASSERT_EQ(host::GetBypass(kStereoType, fIndex, 0, &bypassed), 0);
    EXPECT_EQ(bypassed, 0);
    ASSERT_EQ(host::SetBypass(kStereoType, fIndex, 1, 1), 0) << "the host's leading long is not the switch";
    EXPECT_TRUE(fEffect->getBypass());
    ASSERT_EQ(host::SetBypass(kStereoType, fIndex, 1, 0), 0);
    EXPECT_FALSE(fEffect->getBypass());
}

TEST_F(TestEffectControls, StepCountsBelowTwoAreContinuousWithTwoHundredFiftyFiveSteps)
{
    struct SCase
    {
        SInt32 control;
        SInt32 type;
        SInt32 steps;
        SInt16 automatable;
    };
    // Gain and Amount declare fewer than two steps, so they become continuous with 255 steps. Mode
    // keeps its 5 discrete steps, and Amount is not automatable.
    for (const SCase& test : {SCase{kGain, 1, 255, 1}, SCase{kMode, 0, 5, 1}, SCase{kAmount, 1, 255, 0}})
    {
        SInt32 type = -1;
        SInt32 steps = -1;
        SInt16 automatable = -1;
        ASSERT_EQ(host::GetControlType(kStereoType, fIndex, test.control, &type), 0);
        ASSERT_EQ(host::GetNumControlSteps(kStereoType, fIndex, test.control, &steps), 0);
        ASSERT_EQ(host::IsControlAutomatable(kStereoType, fIndex, test.control, &automatable), 0);
        EXPECT_EQ(type, test.type) << test.control;
        EXPECT_EQ(steps, test.steps) << test.control;
        EXPECT_EQ(automatable, test.automatable) << test.control;
    }
}

TEST_F(TestEffectControls, ParametersAnswerWithTheirOwnDefaultsValuesAndTypedTexts)
{
    SInt32 value = 0;
    ASSERT_EQ(host::GetControlDefaultValue(kStereoType, fIndex, kGain, &value), 0);
    // The default comes from the effect's own default of 0.25, in host form.
    EXPECT_EQ(value, ToHostControlValue(0.25f));
    // With 5 steps at 0, 0.25, 0.5, 0.75 and 1, the value 0.74 is stored as the nearest step,
    // 0.75.
    ASSERT_EQ(host::SetControlValue(kStereoType, fIndex, kMode, ToHostControlValue(0.74f)), 0);
    ASSERT_EQ(host::GetControlValue(kStereoType, fIndex, kMode, &value), 0);
    EXPECT_EQ(value, ToHostControlValue(0.75f)) << "the stored step";
    char text[] = "0.5";
    // The text "0.5" is read as an effect value and converted to host form, giving the middle of
    // the range, 0.
    ASSERT_EQ(fProcess->ConvertStringToValue(kGain, &value, text), 0);
    EXPECT_EQ(value, 0);
}

TEST_F(TestEffectControls, ValueStringsComeFromTheLiveEffectOrTheFormattingInstanceAndLeaveTheLiveOneAlone)
{
    // Mode is set to its lowest value first, so the check at the end shows that formatting did not
    // move the live effect.
    ASSERT_EQ(host::SetControlValue(kStereoType, fIndex, kMode, kOff), 0);
    fEffect->setParameterCalls.clear();
    fEffect->updates.clear();
    const SInt32 counter = fEffect->getUpdateCounter();

    // Host 0 is effect 0.5, which is Mode's third step of five. Host kOn is the fifth.
    EXPECT_EQ(ValueText(kGain, 0), "0.50 dB");
    EXPECT_EQ(ValueText(kMode, kOn), "Step 5");
    EXPECT_EQ(ValueText(kMode, 0), "Step 3");
    // A limit of 4 leaves room for "0.50" but not for the unit.
    EXPECT_EQ(ValueText(kGain, 0, 4), "0.50") << "a unit that does not fit is left out";
    char text[32] = {};
    ASSERT_EQ(host::MapControlValToString(kStereoType, fIndex, kMode, kOn, text, 31), 0);
    EXPECT_STREQ(text, "Step 5");

    // Formatting must not reach the live effect in any way: no setParameter calls, no updates and
    // no change to its counter.
    EXPECT_TRUE(fEffect->setParameterCalls.empty());
    EXPECT_TRUE(fEffect->updates.empty());
    EXPECT_EQ(fEffect->getUpdateCounter(), counter);
    EXPECT_EQ(fEffect->getParameter(CTestEffect::kMode), 0.0f);
}

TEST_F(TestEffectControls, EveryControlAcceptsTheSameKeys)
{
    for (SInt32 control : {kBypass, kGain, kMode})
    {
        unsigned char valid = 9;
        // The bypass and the parameters accept and refuse the same keys.
        ASSERT_EQ(fProcess->IsKeyValid(control, '-', &valid), 0);
        EXPECT_EQ(valid, 1);
        ASSERT_EQ(fProcess->IsKeyValid(control, '*', &valid), 0);
        EXPECT_EQ(valid, 0);
    }
}

TEST_F(TestEffectControls, TouchAndReleaseReachTheEffectOnlyForParameters)
{
    fEffect->updates.clear();
    for (SInt32 control : {0, kBypass, kMode})
    {
        ASSERT_EQ(fProcess->TouchControl(control), 0);
        ASSERT_EQ(fProcess->ReleaseControl(control), 0);
    }
    // Control 0 is no control and the bypass is not a parameter, so only Mode, parameter 1, is
    // touched and released.
    EXPECT_EQ(fEffect->updates, (std::vector<std::string>{"touch 1", "release 1"}));
}

TEST_F(TestEffectControls, HighlightRequestsReachTheEditorAsHighlightCodes)
{
    struct SCase
    {
        SInt16 highlighted;
        SInt16 colour;
        SInt32 code;
    };
    // Highlighted colours 0 to 3 become codes 1, 3, 2 and 4. Any other colour, or no highlight at
    // all, gives code 0.
    const SCase cases[] = {{1, 0, 1}, {1, 1, 3}, {1, 2, 2}, {1, 3, 4}, {1, 7, 0}, {1, -1, 0}, {0, 1, 0}, {0, 3, 0}};
    EditorCalls("");
    for (const SCase& test : cases)
    {
        ASSERT_EQ(host::SetControlHighliteInfo(kStereoType, fIndex, kMode, test.highlighted, test.colour), 0);
        EXPECT_EQ(EditorCalls("highlight"),
                  std::vector<std::string>{"highlight " + std::to_string(CTestEffect::kMode) + " " +
                                           std::to_string(test.code)})
            << test.highlighted << " " << test.colour;
    }
    ASSERT_EQ(host::SetControlHighliteInfo(kStereoType, fIndex, kBypass, 1, 0), 0);
    EXPECT_TRUE(EditorCalls("highlight").empty()) << "the master bypass is not in the editor";
}

TEST_F(TestEffectControls, TheControlUnderAPointIsTheEditorsParameterAfterTheBypass)
{
    SInt32 control = -1;
    CRecordingEditor::sParameterUnderPoint = CTestEffect::kMode;
    EditorCalls("");
    // Point is vertical first, so this is v 40 and h 120. The editor receives "point 120 40",
    // horizontal first.
    ASSERT_EQ(host::ChooseControl(kStereoType, fIndex, Point{40, 120}, &control), 0);
    // The editor's parameter 1 comes back as control 3, after the bypass.
    EXPECT_EQ(control, kMode);
    EXPECT_EQ(EditorCalls("point"), std::vector<std::string>{"point 120 40"}) << "horizontal first";
    CRecordingEditor::sParameterUnderPoint = -1;
    ASSERT_EQ(host::ChooseControl(kStereoType, fIndex, Point{1, 1}, &control), 0);
    // With no parameter under the point (-1), the answer is control 0.
    EXPECT_EQ(control, 0);
}

TEST_F(TestEffectControls, ChangesRefreshTheEditorAndIdleReachesIt)
{
    EditorCalls("");
    ASSERT_EQ(host::SetControlValue(kStereoType, fIndex, kGain, 0), 0);
    // Setting a value sends the editor exactly one update.
    EXPECT_EQ(EditorCalls("update").size(), 1u);
    ASSERT_EQ(host::DoIdle(kStereoType, fIndex, nullptr), 0);
    EXPECT_EQ(EditorCalls("idle").size(), 1u);
    // The effect's own idle request reaches the editor once, just as the host's DoIdle does.
    EXPECT_TRUE(fEffect->doIdle()) << "the effect's own idle request";
    EXPECT_EQ(EditorCalls("idle").size(), 1u);
}

TEST_F(TestEffectControls, InitialisationGivesTheEffectItsRateBlockSizeChannelsAndCallback)
{
    EXPECT_EQ(fEffect->getSampleRate(), float(fProcess->GetSampleRate()));
    // The real-time process's block size is the largest RTAS quantum. The offline process below
    // gets 2048.
    EXPECT_EQ(fEffect->getBlockSize(), CEffectProcessRTAS::GetMaximumRTASQuantum());
    EXPECT_EQ(fEffect->getInputCount(), 2);
    EXPECT_EQ(fEffect->getOutputCount(), 2);
    EXPECT_TRUE(fEffect->sendCallback(QVEffect::kCallbackRefreshParameter, 0, 0.0f, nullptr, 0));
    const SInt32 offline = Instantiate(kOfflineType);
    EXPECT_EQ(EffectOf<CTestEffect>(kOfflineType, offline).getBlockSize(), 2048);
}

TEST_F(TestEffectControls, TheEditorGoesBeforeTheEffectItShows)
{
    CRecordingEditor::sParametersSeenAtDeletion = -1;
    ASSERT_EQ(host::FreeProcess(kStereoType, fIndex), 0);
    // The editor records the parameter count it sees when it is deleted. The full count shows that
    // the effect still existed at that point.
    EXPECT_EQ(CRecordingEditor::sParametersSeenAtDeletion, CTestEffect::kParameterCount);
}

TEST_F(TestEffectControls, CallbacksOutsideZeroToSixAndWithoutAProcessAreRefused)
{
    fEffect->updates.clear();
    // Callback codes run from 0 to 6. Codes 7 and -1, and any callback without a process, are
    // refused before anything reaches the effect.
    EXPECT_FALSE(PTAdapterCallback(fProcess, 7, 0, 1.0f, nullptr, 0));
    EXPECT_FALSE(PTAdapterCallback(fProcess, -1, 0, 1.0f, nullptr, 0));
    EXPECT_FALSE(PTAdapterCallback(nullptr, QVEffect::kCallbackSetParameter, 0, 1.0f, nullptr, 0));
    EXPECT_TRUE(fEffect->updates.empty());
    EXPECT_TRUE(PTAdapterCallback(fProcess, QVEffect::kCallbackRefreshParameter, 0, 0.0f, nullptr, 0));
}

TEST_F(TestEffectControls, EditorGesturesTouchAndReleaseTheEffectWithoutTellingTheHost)
{
    fEffect->updates.clear();
    EXPECT_TRUE(fEffect->sendCallback(QVEffect::kCallbackBeginEdit, CTestEffect::kGain, 0.0f, nullptr, 0));
    EXPECT_TRUE(fEffect->sendCallback(QVEffect::kCallbackSetParameter, CTestEffect::kGain, 0.5f, nullptr, 0));
    EXPECT_TRUE(fEffect->sendCallback(QVEffect::kCallbackEndEdit, CTestEffect::kGain, 0.0f, nullptr, 0));
    // Begin and end edit become touch and release of parameter 0. In this fixture the edited value
    // lands in the effect directly.
    EXPECT_EQ(fEffect->updates, (std::vector<std::string>{"touch 0", "parameter 0", "release 0"}));
    EXPECT_FLOAT_EQ(fEffect->getParameter(CTestEffect::kGain), 0.5f);
}

TEST_F(TestEffectControls, LatencyAndSideChainComeFromAndReachTheEffect)
{
    SInt32 latency = 0;
    ASSERT_EQ(host::GetDelaySamplesLong(kStereoType, fIndex, &latency), 0);
    EXPECT_EQ(latency, CTestEffect::kLatency);
    SRTASConnection sidechain = {};
    // Input 3 is the side chain. Connecting it sets both the effect's and the process's flags, and
    // disconnecting clears both.
    ASSERT_EQ(host::ConnectInput(kStereoType, fIndex, 3, &sidechain), 0);
    EXPECT_TRUE(fEffect->getSidechain());
    EXPECT_TRUE(fProcess->IsSideChainConnected());
    ASSERT_EQ(host::DisconnectInput(kStereoType, fIndex, 3), 0);
    EXPECT_FALSE(fEffect->getSidechain());
    EXPECT_FALSE(fProcess->IsSideChainConnected());
}
} // namespace
