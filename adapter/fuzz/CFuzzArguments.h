#pragma once
// Routine arguments drawn from the fuzzer's input: mostly edge values (0, -1, the extremes, huge
// lengths, the ids and indexes that exist), sometimes any value at all. Everything the host
// lends beyond a call lives here: connection objects with buffers of the engine's largest block,
// for real-time and offline types, and the plug-in window's port.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

#include "IArgumentSource.h"
#include "SHostGrafPort.h"
#include "SRTASInstance.h"

class CWindow;

class CFuzzArguments : public IArgumentSource
{
public:
    static constexpr size_t kPorts = 4;

    CFuzzArguments(FuzzedDataProvider& input, SInt32 maximumBlock);
    ~CFuzzArguments() override;

    // The group's types, learnt when it starts: which are offline and which ids it answers to.
    void KnowTypes(std::vector<OSType> types, std::vector<OSType> offlineTypes, OSType maker, OSType product);
    const std::vector<OSType>& Types() const { return fTypes; }
    // Before a block: every connection's buffer holds one value: silence, full scale, NaN,
    // infinity, a denormal, a huge value.
    void FillBuffers();

    OSType ProcessType() override;
    SInt32 ProcessIndex() override;
    SInt32 Index() override;
    SInt32 Number() override;
    OSType Code() override;
    SInt32 TextLength() override;
    bool LeaveOut() override { return fInput.ConsumeBool(); }
    void FillRecord(Byte* record, size_t size) override;
    GrafPtr Port() override;
    void* Connection(OSType type) override;
    std::vector<Byte> Chunk(OSType type, OSType id, bool toFill) override;
    // A block length for the engine: any, the extremes and the largest block among them.
    SInt32 BlockLength();

private:
    template <typename T, size_t kCount>
    T EdgeOr(const T (&edges)[kCount]);
    SInt32 AnyNumber() { return fInput.ConsumeIntegral<SInt32>(); }

    FuzzedDataProvider& fInput;
    const SInt32 fMaximumBlock;
    std::vector<OSType> fTypes, fOfflineTypes;
    OSType fMaker = 0, fProduct = 0;
    std::vector<std::unique_ptr<float[]>> fBuffers;
    std::vector<SRTASConnection> fRealTimeConnections;
    std::vector<SASConnection> fOfflineConnections;
    std::unique_ptr<CWindow> fWindow;
    SHostGrafPort fWindowPort{};
    SHostGrafPort fPortWithoutWindow{};
};
