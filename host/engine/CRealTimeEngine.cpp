/*
 * Calls each registered instance's worker on one engine-owned thread, block after block. Start
 * launches Run, which asks the optional gate before each block, renders the block and counts it.
 * With sound-card pacing, Run then sleeps until a deadline that moves forward by one block's
 * duration each time. WaitForBlocks pairs with that count through a mutex and a condition
 * variable. Stop sets the stop flag, joins the thread and clears the thread identity that
 * IsRealTimeThread compares against.
 */
#include "CRealTimeEngine.h"

#include <algorithm>

#include "FicErrors.h"

namespace
{
// Short against any block, long enough not to spin.
constexpr std::chrono::microseconds kGateRetry{100};
} // namespace

CRealTimeEngine::~CRealTimeEngine()
{
    // Joining here keeps the thread from running Run on a destroyed engine.
    Stop();
}

SInt16 CRealTimeEngine::Register(SRTASInstanceBlock* block, FicRenderWorker worker)
{
    // A block without a descriptor is refused along with null arguments, so a worker is never
    // handed one.
    if (block == nullptr || worker == nullptr || block->fDescriptor == nullptr)
        return kFicBadArgument;
    std::lock_guard lock(fInstancesMutex);
    fInstances.push_back({block, worker});
    return kFicNoError;
}

void CRealTimeEngine::Unregister(SRTASInstanceBlock* block)
{
    std::lock_guard lock(fInstancesMutex);
    // Removes every entry for that block, so a block registered twice is gone after one call.
    std::erase_if(fInstances, [block](const SInstance& instance) { return instance.block == block; });
}

size_t CRealTimeEngine::GetNumInstances()
{
    std::lock_guard lock(fInstancesMutex);
    return fInstances.size();
}

void CRealTimeEngine::Start(EPacing pacing)
{
    if (IsRunning())
        return;
    // Cleared before the thread exists, so a flag left set by the last Stop or RequestStop cannot
    // end the new run at once.
    fStopRequested.store(false);
    fThread = std::thread([this, pacing] { Run(pacing); });
}

void CRealTimeEngine::Stop()
{
    if (!IsRunning())
        return;
    fStopRequested.store(true);
    fThread.join();
    // Reset only after the join, so IsRealTimeThread answers false on every thread once Stop
    // returns.
    fThreadId.store(std::thread::id());
}

void CRealTimeEngine::SetBlockGate(BlockGate gate, void* context)
{
    fBlockGate = gate;
    fBlockGateContext = context;
}

bool CRealTimeEngine::BlockMayStart()
{
    return fBlockGate == nullptr || fBlockGate(fBlockGateContext);
}

// Instances change only between blocks, so that unregistering waits for the block in progress.
void CRealTimeEngine::RenderBlock()
{
    {
        std::lock_guard lock(fInstancesMutex);
        // Read once per block under the lock, so every instance in the same block sees the same
        // length.
        fGlobals.fBlockLength = GetBlockLength();
        for (const SInstance& instance : fInstances)
            instance.worker(instance.block, &fGlobals);
    }
    {
        // Incrementing under the mutex that WaitForBlocks holds while it checks its target keeps a
        // waiter from missing this notification.
        std::lock_guard lock(fProgressMutex);
        fBlocksRendered.fetch_add(1, std::memory_order_release);
    }
    fProgress.notify_all();
}

void CRealTimeEngine::Run(EPacing pacing)
{
    // Stored by the thread itself, so IsRealTimeThread can be true only inside Run, never on the
    // thread that called Start.
    fThreadId.store(std::this_thread::get_id());
    // The deadline advances by whole block durations rather than from each wake-up, so
    // oversleeping does not add up as drift. Time spent waiting at the gate leaves the deadline
    // behind, and the blocks after it render without sleeping until they catch up.
    auto deadline = std::chrono::steady_clock::now();
    while (!fStopRequested.load())
    {
        if (!BlockMayStart())
        {
            std::this_thread::sleep_for(kGateRetry);
            continue;
        }
        RenderBlock();
        if (pacing != EPacing::eSoundCard)
            continue;
        // A rate below 1 becomes 1, so the division never divides by zero. At 512 samples and
        // 44100 Hz the step is 512000000 / 44100 = 11609 microseconds, and the product is computed
        // in 64 bits.
        const SInt32 rate = std::max<SInt32>(fSampleRate.load(std::memory_order_relaxed), 1);
        deadline += std::chrono::microseconds(SInt64(GetBlockLength()) * 1000000 / rate);
        std::this_thread::sleep_until(deadline);
    }
}

bool CRealTimeEngine::IsRealTimeThread() const
{
    return std::this_thread::get_id() == fThreadId.load();
}

bool CRealTimeEngine::WaitForBlocks(UInt64 count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(fProgressMutex);
    // Taken under the lock: 7 blocks rendered and a count of 2 give a target of 9.
    const UInt64 target = GetBlocksRendered() + count;
    // Answers the predicate as it stands at the timeout, so a block finishing right at the limit
    // still counts.
    return fProgress.wait_for(lock, timeout, [&] { return GetBlocksRendered() >= target; });
}
