/*
 * Streams audio between a source and sink on the main thread and a plug-in process on the engine's
 * real-time thread. The constructor registers the start tap; Attach sizes the buffers and rings,
 * connects the ports, prefills input, installs the block gate and registers the end tap. In each
 * block the start tap copies input from the ring into the connection buffers, the plug-in's worker
 * runs, and the end tap measures the time and copies outputs into the output ring. Transfer keeps
 * both rings moving. fInputFrames and fFramesDone together decide when the session is finished.
 */
#include "CRenderSession.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "CHostError.h"
#include "ThreadAllocations.h"

struct CRenderSession::STap
{
    SRTASInstanceBlock fBlock;  // first, so that the engine's block pointer is the tap's
    SRTASInstanceDescriptor fDescriptor;
    CRenderSession* fSession;
};

namespace
{
// The main thread moves audio in pieces of this size.
constexpr size_t kTransferFrames = 4096;
// About 1.5 s at 44.1 kHz each way: the disk may pause that long without holding the engine.
constexpr size_t kRingFrames = 1 << 16;

SInt64 NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<float*> FirstSamples(std::vector<std::vector<float>>& buffers)
{
    std::vector<float*> pointers;
    for (auto& buffer : buffers)
        pointers.push_back(buffer.data());
    return pointers;
}
} // namespace

CRenderSession::CRenderSession(CRealTimeEngine& engine, SInt32 capacity)
    : fEngine(engine), fCapacity(capacity), fStartTap(new STap{}), fEndTap(new STap{})
{
    for (STap* tap : {fStartTap.get(), fEndTap.get()})
    {
        // The callbacks get only the block pointer; since the block is STap's first member, they
        // cast it back to reach the session.
        tap->fBlock.fDescriptor = &tap->fDescriptor;
        tap->fSession = this;
    }
    ThrowOnHostError(fEngine.Register(&fStartTap->fBlock, &StartOfBlock), "joining the real-time engine");
}

CRenderSession::~CRenderSession()
{
    // The engine stops before the taps are unregistered, so no callback runs into a session being
    // torn down; Detach then returns at once when nothing is attached.
    Stop();
    fEngine.Unregister(&fStartTap->fBlock);
    fEngine.Unregister(&fEndTap->fBlock);
    Detach();
}

void CRenderSession::Attach(CHostProcess& process, AudioSource& input, IAudioSink& output)
{
    fProcess = &process;
    fInput = &input;
    fOutput = &output;
    fSampleRate = input.sampleRate();
    const auto inputs = size_t(process.NumInputs()), outputs = size_t(process.NumOutputs());
    // Buffers hold capacity samples, and every block length is clamped to capacity by
    // BlockSamples, so feeding and the plug-in stay inside them.
    fInputBuffers.assign(inputs, std::vector<float>(size_t(fCapacity), 0.0f));
    fOutputBuffers.assign(outputs, std::vector<float>(size_t(fCapacity), 0.0f));
    fInputPointers = FirstSamples(fInputBuffers);
    fOutputPointers = FirstSamples(fOutputBuffers);
    // The rings hold at least four blocks: a capacity of 32768 gives 131072 frames instead of
    // 65536.
    const size_t ringFrames = std::max(kRingFrames, 4 * size_t(fCapacity));
    fInputRing = std::make_unique<CAudioRing>(inputs, ringFrames);
    fOutputRing = std::make_unique<CAudioRing>(outputs, ringFrames);
    fReadLeft.assign(kTransferFrames, 0.0f);
    fReadRight.assign(kTransferFrames, 0.0f);
    fReadPorts.clear();
    // Port 0 takes the source's left side and every later port its right side, so a mono process
    // hears left and a third port would repeat right.
    for (size_t port = 0; port < inputs; ++port)
        fReadPorts.push_back(port == 0 ? fReadLeft.data() : fReadRight.data());
    fDelivery.assign(outputs, std::vector<float>(kTransferFrames));
    fDeliveryPointers = FirstSamples(fDelivery);
    fFramesRead = 0;
    // kInputNotEnded keeps Finished false until the source's end has been read, since FramesDone
    // can never reach it.
    fInputFrames.store(kInputNotEnded);
    fFramesDone.store(0);
    fBlocks.store(0);
    fBusyNanoseconds = fSamplesMeasured = 0;
    fWorstLoad = 0.0;
    fMeanLoadWord.store(0.0f);
    fWorstLoadWord.store(0.0f);
    ConnectPorts();
    // Input is prefilled before the gate and end tap are installed, so the first blocks already
    // find a full buffer waiting.
    FillInput();
    fEngine.SetBlockGate(&BlockMayStart, this);
    ThrowOnHostError(fEngine.Register(&fEndTap->fBlock, &EndOfBlock), "joining the real-time engine");
}

void CRenderSession::ConnectPorts()
{
    fInputConnections.clear();
    fOutputConnections.clear();
    for (float* buffer : fInputPointers)
        fInputConnections.push_back({buffer});
    for (float* buffer : fOutputPointers)
        fOutputConnections.push_back({buffer});
    CRoutineTable& routines = fProcess->Routines();
    for (size_t port = 0; port < fInputConnections.size(); ++port)
        ThrowOnHostError(routines.ConnectInput(fProcess->Type(), fProcess->Index(), SInt32(port + 1), &fInputConnections[port]),
                         "connecting an input");
    for (size_t port = 0; port < fOutputConnections.size(); ++port)
        ThrowOnHostError(routines.ConnectOutput(fProcess->Type(), fProcess->Index(), SInt32(port + 1), &fOutputConnections[port]),
                         "connecting an output");
}

void CRenderSession::Detach()
{
    // Returns at once when nothing is attached, so a second Detach, or the destructor after one,
    // does nothing.
    if (fProcess == nullptr)
        return;
    // The engine stops before the ports are disconnected, so no block uses buffers the plug-in no
    // longer has.
    Stop();
    fEngine.Unregister(&fEndTap->fBlock);
    fEngine.SetBlockGate(nullptr, nullptr);
    CRoutineTable& routines = fProcess->Routines();
    for (size_t port = 0; port < fInputConnections.size(); ++port)
        routines.DisconnectInput(fProcess->Type(), fProcess->Index(), SInt32(port + 1));
    for (size_t port = 0; port < fOutputConnections.size(); ++port)
        routines.DisconnectOutput(fProcess->Type(), fProcess->Index(), SInt32(port + 1));
    fProcess = nullptr;
}

void CRenderSession::Start(CRealTimeEngine::EPacing pacing, EEnd end)
{
    fEnd = end;
    // The rate comes from the source captured at Attach, set on every start.
    fEngine.SetSampleRate(fSampleRate);
    fEngine.Start(pacing);
}

void CRenderSession::Stop()
{
    fEngine.Stop();
}

CRenderSession::SLoad CRenderSession::Load() const
{
    return {fMeanLoadWord.load(std::memory_order_relaxed), fWorstLoadWord.load(std::memory_order_relaxed)};
}

void CRenderSession::FillOutputs(float value)
{
    for (auto& buffer : fOutputBuffers)
        std::fill(buffer.begin(), buffer.end(), value);
}

bool CRenderSession::OutputsHold(float value) const
{
    return std::all_of(fOutputBuffers.begin(), fOutputBuffers.end(), [value](const auto& buffer) {
        return std::all_of(buffer.begin(), buffer.end(), [value](float sample) { return sample == value; });
    });
}

// ---- The main thread

bool CRenderSession::Transfer()
{
    const bool read = FillInput();
    // The input's result is taken first, so the || cannot skip either step: both run on every
    // call.
    return DeliverRendered() || read;
}

bool CRenderSession::FillInput()
{
    bool moved = false;
    // Reads only while a whole 4096-frame piece fits in the ring and the end has not been seen, so
    // a piece is never split or dropped.
    while (fInputFrames.load(std::memory_order_relaxed) == kInputNotEnded && fInputRing->Writable() >= kTransferFrames)
    {
        const int32_t frames = fInput->read(fReadLeft.data(), fReadRight.data(), int32_t(kTransferFrames));
        if (frames < 0)
            throw std::runtime_error(fInput->error());
        if (frames == 0)
        {
            // The end is published as the total read: pieces of 4096, 4096, 1808 and then 0 store
            // 10000, and the release pairs with the gate's acquire.
            fInputFrames.store(fFramesRead, std::memory_order_release);
            break;
        }
        fInputRing->Write(fReadPorts.data(), size_t(frames));
        fFramesRead += UInt64(frames);
        moved = true;
    }
    return moved;
}

bool CRenderSession::DeliverRendered()
{
    bool moved = false;
    // Drains everything readable in pieces of at most 4096: 5000 readable frames go out as 4096,
    // then 904.
    while (const size_t frames = std::min(fOutputRing->Readable(), kTransferFrames))
    {
        fOutputRing->Read(fDeliveryPointers.data(), frames);
        fOutput->Write(fDeliveryPointers.data(), frames);
        moved = true;
    }
    return moved;
}

// ---- The real-time thread

// A block needs a whole buffer of input (or the rest of it) and room for a whole buffer of output.
bool CRenderSession::BlockMayStart(void* context)
{
    const CRenderSession& session = *static_cast<const CRenderSession*>(context);
    // A finished session never holds blocks back, so with eKeepRendering the engine keeps running
    // after the input ends.
    if (session.Finished())
        return true;
    const auto buffer = size_t(session.fCapacity);
    // Once the input has ended, a partial remainder is enough, because Feed pads the rest of the
    // block with silence.
    const bool inputReady = session.fInputRing->Readable() >= buffer ||
                            session.fInputFrames.load(std::memory_order_acquire) != kInputNotEnded;
    return inputReady && session.fOutputRing->Writable() >= buffer;
}

void CRenderSession::StartOfBlock(SRTASInstanceBlock* block, SRTGlobals* globals)
{
    ThreadAllocations::Watch(true);
    CRenderSession& session = *reinterpret_cast<STap*>(block)->fSession;
    // The start tap is registered before Attach makes the rings, so blocks before Attach feed
    // nothing.
    if (session.fInputRing != nullptr)
        session.Feed(session.BlockSamples(*globals));
    // Taken after feeding, so the copy from the ring is not counted in the block's load.
    session.fBlockStartNanoseconds = NowNanoseconds();
}

void CRenderSession::EndOfBlock(SRTASInstanceBlock* block, SRTGlobals* globals)
{
    CRenderSession& session = *reinterpret_cast<STap*>(block)->fSession;
    // Blocks after the end are neither measured nor recorded.
    if (session.Finished())
        return;
    session.Measure(session.BlockSamples(*globals));
    session.Record();
    // Checked again after Record, which may have counted the last frames; only the block that
    // completes the input asks the engine to stop.
    if (session.Finished() && session.fEnd == EEnd::eStopAtTheEnd)
        session.fEngine.RequestStop();
}

SInt32 CRenderSession::BlockSamples(const SRTGlobals& globals) const
{
    // Negative lengths give 0 and over-long ones give capacity: 8192 with a capacity of 4096 gives
    // 4096.
    return std::clamp(globals.fBlockLength, 0, fCapacity);
}

// After the input's end the rest of the block is silence.
void CRenderSession::Feed(SInt32 samples)
{
    // A 512-sample block with 200 frames left copies 200 and zeroes the other 312.
    fFramesFed = SInt32(std::min(size_t(samples), fInputRing->Readable()));
    fInputRing->Read(fInputPointers.data(), size_t(fFramesFed));
    for (float* buffer : fInputPointers)
        std::fill(buffer + fFramesFed, buffer + samples, 0.0f);
}

void CRenderSession::Record()
{
    // Only as many frames as were fed are recorded, so the output ends with the input: that last
    // block adds 200 frames, not 512.
    const size_t frames = std::min(size_t(fFramesFed), fOutputRing->Writable());
    fOutputRing->Write(fOutputPointers.data(), frames);
    // A plain load and store rather than an add: only this callback advances the count, one block
    // at a time.
    fFramesDone.store(FramesDone() + frames, std::memory_order_relaxed);
    fBlocks.fetch_add(1, std::memory_order_relaxed);
}

// Mean and worst come from the same measurements by the same steps, so the worst block is never
// below the mean: the mean is the blocks' loads weighted by their durations.
void CRenderSession::Measure(SInt32 samples)
{
    const SInt64 elapsed = NowNanoseconds() - fBlockStartNanoseconds;
    // Elapsed time is read first; a zero-length block then adds nothing and avoids dividing by
    // zero.
    if (samples == 0)
        return;
    fBusyNanoseconds += elapsed;
    fSamplesMeasured += samples;
    // The load is time used over the block's duration: a 512-sample block at 44100 Hz that takes
    // 2.9 ms gives 2.9e6 / 512 × 44100e-9 ≈ 0.25.
    const double loadPerNanosecondPerSample = fSampleRate * 1e-9;
    fWorstLoad = std::max(fWorstLoad, double(elapsed) / double(samples) * loadPerNanosecondPerSample);
    const double mean = double(fBusyNanoseconds) / double(fSamplesMeasured) * loadPerNanosecondPerSample;
    // Stored as relaxed atomics so that Load can read them from the main thread without a lock.
    fMeanLoadWord.store(float(mean), std::memory_order_relaxed);
    fWorstLoadWord.store(float(fWorstLoad), std::memory_order_relaxed);
}
