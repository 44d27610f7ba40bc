// The engine's real-time thread: what it calls, with what, and when it stops calling.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "CRealTimeEngine.h"
#include "FicErrors.h"

namespace
{
using namespace std::chrono_literals;

// Written by the worker on the engine's thread and read by the test thread, hence the atomics.
struct SWorkerLog
{
    std::atomic<SInt32> calls{0};
    std::atomic<SInt32> lastBlockLength{0};
    std::atomic<bool> onOtherThread{false};
    std::atomic<SRTASInstanceBlock*> lastBlock{nullptr};
    CRealTimeEngine* engine = nullptr;
};

// Global because a worker is a plain function pointer and gets no context of its own.
SWorkerLog gLog;

void Worker(SRTASInstanceBlock* block, SRTGlobals* globals)
{
    // Any call made off the engine's thread is recorded here instead of failing inside the worker.
    if (!gLog.engine->IsRealTimeThread())
        gLog.onOtherThread = true;
    gLog.lastBlock = block;
    gLog.lastBlockLength = globals->fBlockLength;
    gLog.calls.fetch_add(1);
}

class RealTimeEngine : public testing::Test
{
protected:
    void SetUp() override
    {
        gLog.calls = 0;
        gLog.onOtherThread = false;
        gLog.engine = &fEngine;
    }

    CRealTimeEngine fEngine;
    SRTASInstanceDescriptor fDescriptor = {};
    // The descriptor is non-null, so Register accepts this block.
    SRTASInstanceBlock fBlock = {{}, &fDescriptor};
};

TEST_F(RealTimeEngine, RendersEachInstanceOnItsOwnThreadWithTheCurrentBlockLength)
{
    ASSERT_EQ(fEngine.Register(&fBlock, Worker), kFicNoError);
    fEngine.SetBlockLength(300);
    fEngine.Start(CRealTimeEngine::EPacing::eSoundCard);
    ASSERT_TRUE(fEngine.WaitForBlocks(2, 5s));
    // Waiting two blocks after this, not one, makes sure at least one block started after the
    // change; the block in progress may still carry 300.
    fEngine.SetBlockLength(40);
    ASSERT_TRUE(fEngine.WaitForBlocks(2, 5s));
    fEngine.Stop();
    EXPECT_FALSE(gLog.onOtherThread);
    EXPECT_GE(gLog.calls, 4);
    EXPECT_EQ(gLog.lastBlock, &fBlock);
    EXPECT_EQ(gLog.lastBlockLength, 40);
    // The test thread never is the real-time thread, and the identity is cleared after Stop.
    EXPECT_FALSE(fEngine.IsRealTimeThread());
}

TEST_F(RealTimeEngine, AnUnregisteredInstanceIsNotCalledAgain)
{
    ASSERT_EQ(fEngine.Register(&fBlock, Worker), kFicNoError);
    fEngine.Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    ASSERT_TRUE(fEngine.WaitForBlocks(2, 5s));
    fEngine.Unregister(&fBlock);
    // Read after Unregister returns, which waits on the instances mutex for the block in progress,
    // so the count can no longer grow.
    const SInt32 callsAtUnregister = gLog.calls;
    ASSERT_TRUE(fEngine.WaitForBlocks(5, 5s));
    fEngine.Stop();
    EXPECT_EQ(gLog.calls, callsAtUnregister);
    EXPECT_EQ(fEngine.GetNumInstances(), 0u);
}

TEST_F(RealTimeEngine, RefusesAnInstanceWithoutBlockWorkerOrDescriptor)
{
    // Zero-initialised, so its descriptor is null and Register must refuse it.
    SRTASInstanceBlock withoutDescriptor = {};
    EXPECT_EQ(fEngine.Register(nullptr, Worker), kFicBadArgument);
    EXPECT_EQ(fEngine.Register(&fBlock, nullptr), kFicBadArgument);
    EXPECT_EQ(fEngine.Register(&withoutDescriptor, Worker), kFicBadArgument);
    EXPECT_EQ(fEngine.GetNumInstances(), 0u);
}

TEST_F(RealTimeEngine, StartAndStopCanBeRepeated)
{
    // A Stop before any Start does nothing, and the second Start returns because the thread is
    // already running.
    fEngine.Stop();
    fEngine.Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    fEngine.Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    EXPECT_TRUE(fEngine.IsRunning());
    ASSERT_TRUE(fEngine.WaitForBlocks(1, 5s));
    fEngine.Stop();
    EXPECT_FALSE(fEngine.IsRunning());
    // With the thread joined, no block is counted, so the wait runs into its timeout.
    EXPECT_FALSE(fEngine.WaitForBlocks(1, 20ms));
}

TEST_F(RealTimeEngine, NoBlockStartsWhileTheGateIsClosedAndAStopStillEndsTheThread)
{
    std::atomic<bool> open{false};
    // A captureless lambda converts to the plain BlockGate function pointer; the atomic arrives
    // through the context.
    fEngine.SetBlockGate([](void* context) { return static_cast<std::atomic<bool>*>(context)->load(); }, &open);
    ASSERT_EQ(fEngine.Register(&fBlock, Worker), kFicNoError);
    for (auto pacing : {CRealTimeEngine::EPacing::eAsFastAsPossible, CRealTimeEngine::EPacing::eSoundCard})
    {
        open = false;
        fEngine.Start(pacing);
        // With the gate closed, no block begins in 100 ms under either pacing.
        EXPECT_FALSE(fEngine.WaitForBlocks(1, 100ms));
        EXPECT_EQ(gLog.calls, 0);
        open = true;
        EXPECT_TRUE(fEngine.WaitForBlocks(2, 5s));
        // The gate is closed again before Stop, to show that Run's gate loop still checks the stop
        // flag between retries.
        open = false;
        fEngine.Stop();
        EXPECT_FALSE(fEngine.IsRunning());
        // Reset so the next pacing's first check starts from zero.
        gLog.calls = 0;
    }
}
} // namespace
