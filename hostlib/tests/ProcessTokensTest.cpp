// Token traffic of the process base against the engine stand-in: what the host's automation
// engine receives (through the host's automation seam) and what the process does with the
// tokens the host sends back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "CAutomationSeam.h"
#include "CHostEngine.h"
#include "TestProcess.h"
#include "DAECalls.h"
#include "FicTokenGlobals.h"
#include "TestControl.h"

namespace
{
// Tests how a recording process exchanges tokens with the host engine. Each outgoing token is
// pulled off fSeam and read as raw bytes at fixed offsets through SReceived. Tokens that the seam
// injects are handled during DoTokenIdle and show up as calls logged by CRecordingProcess. SetUp
// creates the Fic objects, registers two controls named Gain and Mix, and initializes the process,
// so the name ids looked up under the process root name are the ones the tests compare tokens
// against. TearDown frees the process before FreeFicObjects, in the reverse of the creation order.
struct SHighlight
{
    SInt32 index;
    SInt16 highlighted, color, style;
    std::string text;
    bool operator==(const SHighlight&) const = default;
};

// Overrides the two view callbacks to log their arguments in call order, so tests can compare
// exactly which controls were drawn or highlighted during an idle pass.
class CRecordingProcess : public CTestProcess
{
public:
    ComponentResult UpdateControlGraphic(SInt32 index, SInt32 value) override
    {
        fGraphics.push_back({index, value});
        // The draw is recorded before the sleep, so a delayed draw still counts in fGraphics;
        // TokenIdleStopsAfterTwoTicks uses the delay to bound how many draws fit in one idle pass.
        std::this_thread::sleep_for(fGraphicDelay);
        return 0;
    }
    ComponentResult UpdateHighlight(SInt32 index, SInt16 highlighted, SInt16 color, SInt16 style,
                                    const char* text) override
    {
        fHighlights.push_back({index, highlighted, color, style, text});
        return 0;
    }

    std::vector<std::pair<SInt32, SInt32>> fGraphics;
    std::vector<SHighlight> fHighlights;
    std::chrono::milliseconds fGraphicDelay{0};
};

// A received token read at the offsets of the token record.
struct SReceived
{
    // At copies sizeof(Value) bytes through memcpy, so fields at unaligned offsets read without
    // alignment trouble; the offset plus sizeof(Value) must lie within fBytes.
    explicit SReceived(std::vector<Byte> bytes) : fBytes(std::move(bytes)) {}
    template <typename Value>
    Value At(size_t offset) const
    {
        Value value{};
        std::memcpy(&value, fBytes.data() + offset, sizeof value);
        return value;
    }
    size_t Size() const { return fBytes.size(); }
    std::vector<Byte> fBytes;
};

// Returns 0 whenever FicSDSGetNameId leaves id untouched, which the tests read as "no such name",
// for example after Free.
FicSDSNameId NameId(FicSDSNameId parent, const std::string& name)
{
    FicSDSNameId id = 0;
    gDAE.FicSDSGetNameId(parent, name.c_str(), &id);
    return id;
}

class ProcessTokensTest : public ::testing::Test
{
protected:
    // The library and its call table are loaded once for the whole suite, while the Fic objects
    // and the process are rebuilt for every test.
    static void SetUpTestSuite()
    {
        LoadDAE();
        InitializeDSICalls();
    }

    void SetUp() override
    {
        CreateFicObjects();
        ASSERT_NE(gOurTokenTask, nullptr);
        fProcess = std::make_unique<CRecordingProcess>();
        fProcess->AddControl(new CTestControl("Gain"));
        fProcess->AddControl(new CTestControl("Mix"));
        // fRootName is built from the same counter after Initialize, so the counter must be bumped
        // before Initialize for the root name to match this instance.
        ++gInstanciationNum;
        ASSERT_EQ(fProcess->Initialize(), 0);
        fRootName = "Plug-Ins/Undefined BaseName/Inst" + std::to_string(gInstanciationNum);
        // Control names are children of the root name, so the root id is resolved first and each
        // control is looked up beneath it.
        fGain = NameId(NameId(0, fRootName), "Gain");
        fMix = NameId(NameId(0, fRootName), "Mix");
    }

    void TearDown() override
    {
        fProcess->Free();
        fProcess.reset();
        FreeFicObjects();
    }

    // Drains every token queued on the seam so far, so later calls see only newer tokens; tests
    // also call it just to discard earlier traffic.
    std::vector<SReceived> Received()
    {
        std::vector<SReceived> tokens;
        while (auto bytes = fSeam.NextToken())
            tokens.emplace_back(std::move(*bytes));
        return tokens;
    }

    // The head every control token carries.
    static void ExpectHead(const SReceived& token, FicSDSNameId target, OSType type, OSType subType, size_t size)
    {
        EXPECT_EQ(token.Size(), size);
        // Bytes 0 and 20 both carry the target id, and the 16-bit size at 36 must equal the whole
        // token length, for example 44 for a touch token.
        EXPECT_EQ(token.At<UInt32>(0), target);
        EXPECT_EQ(token.At<UInt32>(4), type);
        EXPECT_EQ(token.At<UInt32>(8), subType);
        EXPECT_EQ(token.At<UInt32>(12), 0x4447444Eu);  // DGDN
        EXPECT_EQ(token.At<UInt32>(16), 0x4374726Cu);  // Ctrl
        EXPECT_EQ(token.At<UInt32>(20), target);
        EXPECT_EQ(token.At<UInt32>(24), 0u);
        EXPECT_EQ(token.At<UInt32>(28), 0u);
        EXPECT_EQ(token.At<UInt16>(36), size);
    }

    static void ExpectTouch(const SReceived& token, FicSDSNameId target, SInt16 touched)
    {
        // A touch token is 44 bytes: the 16-bit touched flag sits at 38, right after the size
        // field, and a 32-bit 1 sits at 40.
        ExpectHead(token, target, 0x53455456, 0x43544348, 44);  // SETV CTCH
        EXPECT_EQ(token.At<SInt16>(38), touched);
        EXPECT_EQ(token.At<SInt32>(40), 1);
    }

    CAutomationSeam fSeam;
    std::unique_ptr<CRecordingProcess> fProcess;
    std::string fRootName;
    FicSDSNameId fGain = 0;
    FicSDSNameId fMix = 0;
};
} // namespace

TEST_F(ProcessTokensTest, ControlNamesAreReservedUnderTheProcessRootName)
{
    // Index 0 and any index past the last registered control map to id 0; indexes 1 and 2 map to
    // Gain and Mix in AddControl order.
    const FicSDSNameId id = fProcess->ProcessNameId();
    EXPECT_EQ(id, NameId(0, fRootName));
    EXPECT_NE(id, 0u);
    const FicSDSNameId expected[] = {0, fGain, fMix, 0};
    for (SInt32 index = 0; index <= 3; ++index)
        EXPECT_EQ(fProcess->ControlNameId(index), expected[index]) << index;
    EXPECT_NE(fGain, 0u);
    EXPECT_NE(fGain, fMix);
}

TEST_F(ProcessTokensTest, SetValueSendsTouchGIACValueAndReleaseAndLeavesTheValueToTheHost)
{
    // SetControlValue only asks the host for the change. It sends a touch, a GIAC token to the
    // root id, the CAVL value, and a release, and the stored value stays at kControlValueLowest
    // until the host sends a value back.
    EXPECT_EQ(fProcess->SetControlValue(1, 123456), 0);

    const std::vector<SReceived> tokens = Received();
    ASSERT_EQ(tokens.size(), 4u);
    ExpectTouch(tokens[0], fGain, 1);
    ExpectHead(tokens[1], NameId(0, ""), 0x53455456, 0x47494143, 38);  // SETV GIAC to the root
    ExpectHead(tokens[2], fGain, 0x53455456, 0x4341564C, 42);          // SETV CAVL
    EXPECT_EQ(tokens[2].At<SInt32>(38), 123456);
    ExpectTouch(tokens[3], fGain, 0);
    SInt32 value = 0;
    fProcess->GetControlValue(1, &value);
    EXPECT_EQ(value, kControlValueLowest);
}

TEST_F(ProcessTokensTest, NestedTouchesSendOneTouchAndOneRelease)
{
    // Touches are counted per control: only the first of two touches sends a touch token, and only
    // the release that brings the count back to zero sends a release.
    fProcess->TouchControl(2);
    fProcess->TouchControl(2);
    fProcess->ReleaseControl(2);
    std::vector<SReceived> tokens = Received();
    ASSERT_EQ(tokens.size(), 2u);
    ExpectTouch(tokens[0], fMix, 1);

    fProcess->ReleaseControl(2);
    tokens = Received();
    ASSERT_EQ(tokens.size(), 1u);
    ExpectTouch(tokens[0], fMix, 0);
}

TEST_F(ProcessTokensTest, ReleaseOfAnUntouchedControlDoesNotSwallowTheNextTouch)
{
    // A release with nothing touched sends nothing and must not leave the count below zero,
    // otherwise the next touch and release pair would be absorbed.
    fProcess->ReleaseControl(1);
    EXPECT_TRUE(Received().empty());

    fProcess->TouchControl(1);
    fProcess->ReleaseControl(1);
    const std::vector<SReceived> tokens = Received();
    ASSERT_EQ(tokens.size(), 3u);
    ExpectTouch(tokens[0], fGain, 1);
    ExpectTouch(tokens[2], fGain, 0);
}

TEST_F(ProcessTokensTest, AppliedValueIsStoredReportedAndDrawnAtIdle)
{
    // UpdateControlValue is the path for values applied from the host. It stores the value at
    // once, echoes it as a CURV CAVL token, counts one change, and defers drawing to the next
    // DoTokenIdle.
    EXPECT_EQ(fProcess->UpdateControlValue(2, -77), 0);

    SInt32 value = 0;
    fProcess->GetControlValue(2, &value);
    EXPECT_EQ(value, -77);
    const std::vector<SReceived> tokens = Received();
    ASSERT_EQ(tokens.size(), 1u);
    ExpectHead(tokens[0], fMix, 0x43555256, 0x4341564C, 42);  // CURV CAVL
    EXPECT_EQ(tokens[0].At<SInt32>(38), -77);
    SInt32 changes = 0;
    fProcess->GetNumChanges(&changes);
    EXPECT_EQ(changes, 1);

    fProcess->DoTokenIdle();
    EXPECT_EQ(fProcess->fGraphics, (std::vector<std::pair<SInt32, SInt32>>{{2, -77}}));
}

TEST_F(ProcessTokensTest, IdleServesCurrentValueGetValueAndHighlightTokens)
{
    // Gain is primed at 4321 and its token and draw are drained, so the checks below see only what
    // this idle pass produces.
    fProcess->UpdateControlValue(1, 4321);
    fProcess->DoTokenIdle();
    Received();
    fProcess->fGraphics.clear();
    // Read before the idle pass so the last check can show that DoTokenIdle called the host idle
    // exactly once.
    const SInt32 idleCalls = CHostEngine::Instance().Settings().fPersonalityIdleCalls;

    fSeam.SendCurrentValue(fMix, 5);
    fSeam.RequestCurrentValue(fGain);
    fSeam.SendHighlight(fGain, true, 3, 7, "Gain");
    fProcess->DoTokenIdle();

    // The reply to the value request is a current value too, and reaches the process's view.
    EXPECT_EQ(fProcess->fGraphics, (std::vector<std::pair<SInt32, SInt32>>{{2, 5}, {1, 4321}}));
    EXPECT_EQ(fProcess->fHighlights, std::vector<SHighlight>({{1, 1, 7, 3, "Gain"}}));
    const std::vector<SReceived> replies = Received();
    ASSERT_EQ(replies.size(), 2u);  // the host's own current value, then the reply
    ExpectHead(replies[1], fGain, 0x43555256, 0x4341564C, 42);
    EXPECT_EQ(replies[1].At<SInt32>(38), 4321);
    EXPECT_EQ(CHostEngine::Instance().Settings().fPersonalityIdleCalls, idleCalls + 1);
}

TEST_F(ProcessTokensTest, QueuedCurrentValuesKeepOnlyTheNewestPerControl)
{
    // Three queued values for one control collapse to the newest, so the idle pass draws Gain
    // once, with 3.
    for (SInt32 value : {1, 2, 3})
        fSeam.SendCurrentValue(fGain, value);

    fProcess->DoTokenIdle();

    EXPECT_EQ(fProcess->fGraphics, (std::vector<std::pair<SInt32, SInt32>>{{1, 3}}));
}

TEST_F(ProcessTokensTest, TokenIdleStopsAfterTwoTicks)
{
    // Uses its own process with ten controls rather than fProcess, so it calls Free itself at the
    // end.
    auto process = std::make_unique<CRecordingProcess>();
    constexpr int kControls = 10;
    for (int i = 0; i < kControls; ++i)
        process->AddControl(new CTestControl("Control " + std::to_string(i)));
    ++gInstanciationNum;
    ASSERT_EQ(process->Initialize(), 0);
    for (SInt32 index = 1; index <= kControls; ++index)
        process->UpdateControlValue(index, index);
    process->fGraphicDelay = std::chrono::milliseconds(20);  // two ticks are 33 ms

    process->DoTokenIdle();

    // Each draw takes 20 ms against a two-tick budget, so the first pass stops after one to three
    // draws; the second pass, without the delay, must finish the rest and bring the total to ten.
    EXPECT_GE(process->fGraphics.size(), 1u);
    EXPECT_LE(process->fGraphics.size(), 3u);
    process->fGraphicDelay = std::chrono::milliseconds(0);
    process->DoTokenIdle();
    EXPECT_EQ(process->fGraphics.size(), size_t(kControls));
    process->Free();
}

TEST_F(ProcessTokensTest, FreeReleasesNamesAndListeners)
{
    // A value queued before Free must not be delivered after it: the root name is gone, a token
    // sent to the old Gain id no longer reaches the token task, and control ids read as 0.
    fSeam.SendCurrentValue(fGain, 9);

    fProcess->Free();

    EXPECT_EQ(NameId(0, fRootName), 0u);
    fSeam.SendCurrentValue(fGain, 10);
    SFicSDSToken* token = nullptr;
    gDAE.FicSDSGetTokenAndTaskVal(gOurTokenTask, nullptr, nullptr, &token);
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(fProcess->ControlNameId(1), 0u);
}

TEST_F(ProcessTokensTest, SetValueOfAnUnregisteredControlIsRefused)
{
    // Index 3 is past the two controls and index 0 is never a control; both answer -7300 before
    // any token is sent.
    EXPECT_EQ(fProcess->SetControlValue(3, 1), -7300);
    EXPECT_EQ(fProcess->SetControlValue(0, 1), -7300);
    EXPECT_TRUE(Received().empty());
}
