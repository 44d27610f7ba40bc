/*
 * Connects the effect process to the engine's real-time rendering. Initialize sizes the
 * buffer-pointer and connection tables from fMaxConnections. CreateHostPlugIn then hands the
 * engine a descriptor pointing at those tables, with RenderAudioWorker as the callback, and each
 * engine call is routed back through that descriptor to Render on this object.
 * SetMaxRTASConnections therefore only takes effect before Initialize allocates, and Free drops
 * the host plug-in before the tables. Render gathers the connected buffers for the block, calls
 * the plug-in's RenderAudio and then flags the meters as updated.
 */
#include "CEffectProcessRTAS.h"

#include "CDAEError.h"
#include "ConnectionFormats.h"
#include "DAECalls.h"
#include "DAEErrorCodes.h"
#include "ProcessAnswers.h"

namespace
{
// Samples per block whenever the host does not report variable quanta.
constexpr SInt32 kFixedBlockLength = 32;
} // namespace

CEffectProcessRTAS::CEffectProcessRTAS() = default;

CEffectProcessRTAS::~CEffectProcessRTAS()
{
    // Reset in the body so the host plug-in goes before any other member is destroyed, even when
    // Free was not called.
    fHostPlugIn.reset();
}

ComponentResult CEffectProcessRTAS::Initialize()
{
    ThrowOnErr(CEffectProcess::Initialize());
    InitializeConnectionArrays();
    return 0;
}

void CEffectProcessRTAS::SetMaxRTASConnections(SInt32 maximum)
{
    // Ignored once the tables are allocated, as they already have their size.
    if (!fConnectionsAllocated)
        fMaxConnections = maximum;
}

void CEffectProcessRTAS::InitializeConnectionArrays()
{
    const size_t count = size_t(fMaxConnections);
    fInputBuffers = std::make_unique<float*[]>(count);
    fOutputBuffers = std::make_unique<float*[]>(count);
    fInputConnections.Allocate(fMaxConnections);
    fOutputConnections.Allocate(fMaxConnections);
    fConnectionsAllocated = true;
}

void CEffectProcessRTAS::FreeConnectionArrays()
{
    fInputBuffers.reset();
    fOutputBuffers.reset();
    fInputConnections.Free();
    fOutputConnections.Free();
    fConnectionsAllocated = false;
}

ComponentResult CEffectProcessRTAS::Free()
{
    // The engine must stop calling the worker before the tables it reads go.
    fHostPlugIn.reset();
    FreeConnectionArrays();
    return CProcess::Free();
}

// ---- Connection formats

// ---- Controls, strings, delay

void CEffectProcessRTAS::ModifyRegionName(char*) {}

ComponentResult CEffectProcessRTAS::GetPlugInString(SInt32 selector, unsigned char* out)
{
    if (selector != kRegionNameString)
        return CEffectProcess::GetPlugInString(selector, out);
    // The region name is handed to ModifyRegionName as C text; the base ModifyRegionName leaves it
    // as it is.
    return ModifyPascalText(out, [this](char* name) {
        ModifyRegionName(name);
        return ComponentResult(0);
    });
}

// ---- Host plug-in object and rendering

ComponentResult CEffectProcessRTAS::CreateHostPlugIn(const SPlugInIDRecord& id)
{
    SInt32 variableQuantum = 0;
    // Variable block length only when the gestalt call answers 0 and reports a non-zero value.
    const bool variableBlock =
        gDAE.FicGestalt(kFicGestaltVariableQuantum, &variableQuantum) == 0 && variableQuantum != 0;
    // The descriptor points at the connection slots allocated by Initialize, and fProcess is how
    // the static worker finds this object again.
    const SRTASInstanceDescriptor descriptor = {static_cast<CEffectProcessRTAS*>(this),
                                                fInputConnections.GetSlots(),
                                                fOutputConnections.GetSlots(),
                                                GetNumInputs(),
                                                GetNumOutputs(),
                                                GetSideChainInput(),
                                                variableBlock ? 1 : 0};
    try
    {
        // Out-of-memory and library errors become return codes; any other exception reaches the
        // caller.
        fHostPlugIn = std::make_unique<CHostPlugIn>(id, descriptor, &RenderAudioWorker);
    }
    catch (const std::bad_alloc&)
    {
        return kDAE_OutOfMemory;
    }
    catch (const CDAEError& error)
    {
        return error.Code();
    }
    return 0;
}

SInt32 CEffectProcessRTAS::GetMaximumRTASQuantum()
{
    SInt32 variableQuantum = 0;
    if (gDAE.FicGestalt(kFicGestaltVariableQuantum, &variableQuantum) != 0 || variableQuantum == 0)
        return kFixedBlockLength;
    const SInt32 maximum = gDAE.FicGetMaximumRTASQuantum();
    // A non-positive maximum falls back to the fixed 32.
    return maximum > 0 ? maximum : kFixedBlockLength;
}

void CEffectProcessRTAS::RenderAudioWorker(SRTASInstanceBlock* block, SRTGlobals* globals)
{
    const SRTASInstanceDescriptor& descriptor = *block->fDescriptor;
    static_cast<CEffectProcessRTAS*>(descriptor.fProcess)->Render(descriptor, *globals);
}

// A block with a main port that has no connection is not rendered: there is no buffer to give.
// The side chain is optional (a track without a key input): without a connection its buffer is
// null and the block is rendered.
void CEffectProcessRTAS::Render(const SRTASInstanceDescriptor& descriptor, const SRTGlobals& globals)
{
    fInstanceDescriptor = &descriptor;
    fRTGlobals = &globals;
    // The side-chain slot follows the main inputs: 2 inputs with a side chain fill slots 0 to 2.
    const SInt32 numInputs = descriptor.fNumInputs + (descriptor.fSideChainInput != 0 ? 1 : 0);
    for (SInt32 index = 0; index < numInputs; ++index)
    {
        const SRTASConnection* connection = GetInputConnection(index);
        if (connection == nullptr && index < descriptor.fNumInputs)
            return;
        fInputBuffers[size_t(index)] = connection != nullptr ? connection->fBuffer : nullptr;
    }
    for (SInt32 index = 0; index < descriptor.fNumOutputs; ++index)
    {
        const SRTASConnection* connection = GetOutputConnection(index);
        if (connection == nullptr)
            return;
        fOutputBuffers[size_t(index)] = connection->fBuffer;
    }
    // With a fixed block, 32 samples are rendered whatever fBlockLength holds.
    const SInt32 numSamples = descriptor.fVariableBlock != 0 ? globals.fBlockLength : kFixedBlockLength;
    try
    {
        RenderAudio(fInputBuffers.get(), fOutputBuffers.get(), numSamples);
    }
    catch (...)
    {
        // No exception may leave the real-time callback; a failed block leaves the meter flag
        // unchanged.
        return;
    }
    SetMetersUpdated(true);
}
