#pragma once
// One process rendering audio on the engine's real-time thread, as a host plays a track
// through an insert: the host's connection buffers, and two taps of its own that the engine
// runs around the plug-in's worker every block. The first feeds the block's input and marks its
// start; the second, after the worker, records the outputs and measures the block's load.
// The audio streams through two rings between the main thread, which reads the source and
// writes the sink, and the real-time thread; the engine starts a block only when its input is
// in the ring and there is room for its output, so nothing is dropped however slow the disk.
// Everything the taps touch is made before the engine starts: they allocate nothing and lock nothing.

#include <atomic>
#include <limits>
#include <memory>

#include "AudioSource.h"
#include "CAudioRing.h"
#include "CHostProcess.h"
#include "CRealTimeEngine.h"
#include "IAudioSink.h"

class CRenderSession
{
public:
    struct SLoad
    {
        float fMean;   // time spent per block over the block's duration, all blocks together
        float fWorst;  // the same for the slowest block; never below the mean
    };

    // Made before the process, so that its start tap runs before the plug-in's worker.
    // Buffers hold capacity samples; the engine's blocks should be no longer.
    CRenderSession(CRealTimeEngine& engine, SInt32 capacity);
    ~CRenderSession();
    CRenderSession(const CRenderSession&) = delete;
    CRenderSession& operator=(const CRenderSession&) = delete;

    // Connects the process's ports and streams input to them and their output to output, from
    // here on. Both outlive the session. The ring is filled before the engine starts.
    void Attach(CHostProcess& process, AudioSource& input, IAudioSink& output);
    // Before the process is freed: the engine stops and its ports are given back.
    void Detach();
    enum class EEnd
    {
        eKeepRendering,  // blocks after the end of the input are rendered and not recorded
        eStopAtTheEnd    // the engine stops after the block that completes the input, as a transport does
    };
    void Start(CRealTimeEngine::EPacing pacing, EEnd end = EEnd::eKeepRendering);
    void Stop();

    // Main thread, often while the engine runs: the next input from the source into the ring,
    // the rendered audio from the ring to the sink. True when anything moved. Throws
    // std::runtime_error when the source or the sink fails.
    bool Transfer();
    // Main thread: what was rendered and not yet written, to the sink (after Stop, all of it).
    // True when anything moved.
    bool DeliverRendered();

    bool Finished() const { return FramesDone() >= fInputFrames.load(std::memory_order_acquire); }
    UInt64 FramesDone() const { return fFramesDone.load(std::memory_order_relaxed); }
    UInt32 Blocks() const { return fBlocks.load(std::memory_order_relaxed); }
    SLoad Load() const;

    // With the engine stopped: the outputs' buffers, to check what a block wrote.
    void FillOutputs(float value);
    bool OutputsHold(float value) const;

private:
    struct STap;
    static constexpr UInt64 kInputNotEnded = std::numeric_limits<UInt64>::max();

    void ConnectPorts();
    bool FillInput();
    static bool BlockMayStart(void* session);
    static void StartOfBlock(SRTASInstanceBlock* block, SRTGlobals* globals);
    static void EndOfBlock(SRTASInstanceBlock* block, SRTGlobals* globals);
    SInt32 BlockSamples(const SRTGlobals& globals) const;
    void Feed(SInt32 samples);
    void Record();
    void Measure(SInt32 samples);

    CRealTimeEngine& fEngine;
    const SInt32 fCapacity;
    std::unique_ptr<STap> fStartTap, fEndTap;
    CHostProcess* fProcess = nullptr;
    AudioSource* fInput = nullptr;
    IAudioSink* fOutput = nullptr;
    SInt32 fSampleRate = 44100;
    EEnd fEnd = EEnd::eKeepRendering;
    std::vector<std::vector<float>> fInputBuffers, fOutputBuffers;
    std::vector<float*> fInputPointers, fOutputPointers;  // the buffers' first samples
    std::vector<SRTASConnection> fInputConnections, fOutputConnections;
    std::unique_ptr<CAudioRing> fInputRing, fOutputRing;

    // ---- The main thread's own
    std::vector<float> fReadLeft, fReadRight;
    std::vector<const float*> fReadPorts;  // each input port's side: left, then right
    std::vector<std::vector<float>> fDelivery;
    std::vector<float*> fDeliveryPointers;
    UInt64 fFramesRead = 0;

    // ---- The real-time thread's own
    SInt64 fBlockStartNanoseconds = 0;
    SInt64 fBusyNanoseconds = 0;
    SInt64 fSamplesMeasured = 0;
    double fWorstLoad = 0.0;
    SInt32 fFramesFed = 0;  // of the block in progress, from the input

    std::atomic<UInt64> fInputFrames{kInputNotEnded};  // the input's length, once read to the end
    std::atomic<UInt64> fFramesDone{0};
    std::atomic<UInt32> fBlocks{0};
    std::atomic<float> fMeanLoadWord{0.0f};
    std::atomic<float> fWorstLoadWord{0.0f};
};
