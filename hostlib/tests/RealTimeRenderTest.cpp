// Rendering on the engine stand-in's real-time thread while the host's main thread calls routines.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "HostRoutines.h"
#include "TestEffectGroup.h"

namespace
{
using namespace std::chrono_literals;

// Tests rendering on the engine's real-time thread while host routines run on the main thread. The
// fixture instantiates one mono process, fills a 4096-sample input with 1.0, and wires one input
// and one output to connection records that point at its arrays. RenderSomeBlocks starts the
// engine, waits for three blocks and stops it. Results are read from gProbe, which the test effect
// group fills, and from the process reached through gProcessGroup.
constexpr size_t kBufferLength = 4096;

class RealTimeRender : public CHostFixture
{
protected:
    void SetUp() override
    {
        CHostFixture::SetUp();
        fProcess = Instantiate(kMonoType);
        fInput.fill(1.0f);
        fInConnection.fBuffer = fInput.data();
        fOutConnection.fBuffer = fOutput.data();
        ASSERT_EQ(host::ConnectInput(kMonoType, fProcess, 1, &fInConnection), 0);
        ASSERT_EQ(host::ConnectOutput(kMonoType, fProcess, 1, &fOutConnection), 0);
    }

    void TearDown() override
    {
        // Turned back on before the base teardown, because one test switches variable blocks off.
        Settings().SetGestalt(kFicGestaltVariableQuantum, 1);
        CHostFixture::TearDown();
    }

    CEffectProcessRTAS& Process() const
    {
        // A dynamic_cast on a reference throws std::bad_cast if the process at fProcess is not
        // this class, so the test fails instead of using the wrong object.
        return dynamic_cast<CEffectProcessRTAS&>(
            *gProcessGroup->FindProcessType(kMonoType)->GetProcessFromIndex(fProcess));
    }

    void RenderSomeBlocks(CRealTimeEngine::EPacing pacing = CRealTimeEngine::EPacing::eAsFastAsPossible)
    {
        RealTime().Start(pacing);
        ASSERT_TRUE(RealTime().WaitForBlocks(3, 5s));
        RealTime().Stop();
    }

    SInt32 fProcess = 0;
    std::array<float, kBufferLength> fInput{};
    std::array<float, kBufferLength> fOutput{};
    SRTASConnection fInConnection = {};
    SRTASConnection fOutConnection = {};
};

TEST_F(RealTimeRender, TheEngineThreadCallsTheWorkerWithTheProcessesInstanceBlock)
{
    ASSERT_EQ(RealTime().GetNumInstances(), 1u);
    const SRTASInstanceBlock* block = Process().GetHostPlugIn()->GetInstanceBlock();
    EXPECT_EQ(block->fDescriptor->fProcess, static_cast<void*>(&Process()));
    EXPECT_EQ(block->fDescriptor->fNumInputs, 1);
    EXPECT_EQ(block->fDescriptor->fNumOutputs, 1);

    // With 64-sample blocks and an input of all 1.0, samples 0 to 63 come out as kTestGain and
    // sample 64 keeps the zero the output started with.
    RealTime().SetBlockLength(64);
    RenderSomeBlocks(CRealTimeEngine::EPacing::eSoundCard);
    EXPECT_TRUE(gProbe.renderedOnEngineThread);
    EXPECT_FALSE(gProbe.renderedElsewhere);
    EXPECT_EQ(gProbe.lastBlockLength, 64);
    EXPECT_FLOAT_EQ(fOutput[0], kTestGain);
    EXPECT_FLOAT_EQ(fOutput[63], kTestGain);
    EXPECT_FLOAT_EQ(fOutput[64], 0.0f) << "nothing past the block";
}

TEST_F(RealTimeRender, WithoutVariableBlocksEveryBlockIs32Samples)
{
    // The process is freed, the gestalt is turned off, and a new process is instantiated and
    // reconnected, so the instance that renders is one created under the new setting.
    ASSERT_EQ(host::FreeProcess(kMonoType, fProcess), 0);
    Settings().SetGestalt(kFicGestaltVariableQuantum, 0);
    fProcess = Instantiate(kMonoType);
    ASSERT_EQ(host::ConnectInput(kMonoType, fProcess, 1, &fInConnection), 0);
    ASSERT_EQ(host::ConnectOutput(kMonoType, fProcess, 1, &fOutConnection), 0);
    RealTime().SetBlockLength(256);
    RenderSomeBlocks();
    // The engine is set to 256 samples, but the process receives 32-sample blocks, the same
    // maximum that GetMaximumRTASQuantum reports.
    EXPECT_EQ(gProbe.lastBlockLength, 32);
    EXPECT_EQ(CEffectProcessRTAS::GetMaximumRTASQuantum(), 32);
}

TEST_F(RealTimeRender, TheLargestBlockIsTheEnginesWhenItVariesBlocks)
{
    // The maximum follows fMaximumRTASQuantum while it is nonzero and falls back to 32 at 0; the
    // test leaves it at 1024 when it ends.
    Settings().fMaximumRTASQuantum = 2048;
    EXPECT_EQ(CEffectProcessRTAS::GetMaximumRTASQuantum(), 2048);
    Settings().fMaximumRTASQuantum = 0;
    EXPECT_EQ(CEffectProcessRTAS::GetMaximumRTASQuantum(), 32);
    Settings().fMaximumRTASQuantum = 1024;
}

TEST_F(RealTimeRender, AnExceptionInRenderAudioEndsTheBlockWithoutNewMeters)
{
    // Meters are cleared first so only a completed render can set them. While render throws,
    // blocks still run on the engine thread but leave the meters unset; once the throw is off, the
    // next blocks set them.
    Process().SetMetersUpdated(false);
    gProbe.renderThrows = true;
    RenderSomeBlocks();
    EXPECT_TRUE(gProbe.renderedOnEngineThread);
    EXPECT_FALSE(Process().MetersUpdated());
    gProbe.renderThrows = false;
    RenderSomeBlocks();
    EXPECT_TRUE(Process().MetersUpdated());
}

TEST_F(RealTimeRender, ABlockWithAnUnconnectedPortIsNotRendered)
{
    // With the only output disconnected, blocks run but none of them reaches the render call.
    ASSERT_EQ(host::DisconnectOutput(kMonoType, fProcess, 1), 0);
    RenderSomeBlocks();
    EXPECT_EQ(gProbe.blocksRendered, 0);
}

// A stereo process with a side-chain port: which ports left unconnected still let a block render.
TEST_F(RealTimeRender, OnlyTheSideChainMayBeLeftUnconnected)
{
    constexpr SInt32 kSideChainPort = 3;
    struct SCase
    {
        SInt32 fUnconnectedInput;
        bool fRenders;
    };
    // The mono process's output is cut first so that only the stereo instance can add to
    // gProbe.blocksRendered.
    ASSERT_EQ(host::DisconnectOutput(kMonoType, fProcess, 1), 0) << "only the stereo process renders";
    for (const SCase& unconnected : {SCase{kSideChainPort, true}, SCase{1, false}, SCase{2, false}})
    {
        gProbe.Reset();
        const SInt32 stereo = Instantiate(kStereoType);
        for (SInt32 port = 1; port <= kSideChainPort; ++port)
        {
            const bool connected = port != unconnected.fUnconnectedInput;
            // A port that is skipped contributes 0 to the assertion, so only a real connect call
            // can fail it.
            ASSERT_EQ(connected ? host::ConnectInput(kStereoType, stereo, port, &fInConnection) : 0, 0);
        }
        SRTASConnection secondOutput = {fOutput.data()};
        ASSERT_EQ(host::ConnectOutput(kStereoType, stereo, 1, &fOutConnection), 0);
        ASSERT_EQ(host::ConnectOutput(kStereoType, stereo, 2, &secondOutput), 0);

        RealTime().Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
        // A failed wait and a count of zero rendered blocks both count as no render.
        const bool rendered = RealTime().WaitForBlocks(3, 1s) && gProbe.blocksRendered > 0;
        RealTime().Stop();
        EXPECT_EQ(rendered, unconnected.fRenders) << "input " << unconnected.fUnconnectedInput << " unconnected";
        ASSERT_EQ(host::FreeProcess(kStereoType, stereo), 0);
    }
}

TEST_F(RealTimeRender, MainThreadRoutinesRunWhileTheEngineRenders)
{
    // Two hundred rounds of set, get, clip-state and reconnect run on the main thread while the
    // engine renders 16-sample blocks, switching the input between two buffers. Each value read
    // back must equal the one just set, and instantiating or freeing a process during rendering
    // must keep the engine's instance count in step.
    RealTime().SetBlockLength(16);
    RealTime().Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    SRTASConnection spare = {fInput.data()};
    for (SInt32 round = 0; round < 200; ++round)
    {
        ASSERT_EQ(host::SetControlValue(kMonoType, fProcess, kGainControl, round), 0);
        SInt32 value = 0;
        ASSERT_EQ(host::GetControlValue(kMonoType, fProcess, kGainControl, &value), 0);
        ASSERT_EQ(value, round);
        Boolean clipped = true;
        ASSERT_EQ(host::GetClipState(kMonoType, fProcess, &clipped), 0);
        ASSERT_EQ(host::DisconnectInput(kMonoType, fProcess, 1), 0);
        ASSERT_EQ(host::ConnectInput(kMonoType, fProcess, 1, round % 2 ? &spare : &fInConnection), 0);
    }
    ASSERT_TRUE(RealTime().WaitForBlocks(3, 5s));
    const SInt32 second = Instantiate(kMonoType);
    EXPECT_EQ(RealTime().GetNumInstances(), 2u);
    ASSERT_EQ(host::FreeProcess(kMonoType, second), 0);
    ASSERT_EQ(host::FreeProcess(kMonoType, fProcess), 0);
    EXPECT_EQ(RealTime().GetNumInstances(), 0u);
    RealTime().Stop();
    EXPECT_GT(gProbe.blocksRendered, 0);
}
} // namespace
