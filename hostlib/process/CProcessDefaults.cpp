// The defaults of the host operations a process need not provide: each answers that nothing
// was done, with its out-values 0 or false, unless it keeps what the host gave it.

#include "CProcess.h"
#include "DAEErrorCodes.h"
#include "ProcessAnswers.h"

// ---- Automation and pages

ComponentResult CProcess::SendRampRegion(SInt32, const SRampRegion*)
{
    return 0;
}

ComponentResult CProcess::GetAutoEventList(SInt32, SAutoEventList** list)
{
    // Answer stores nullptr through list, so the host gets no event list.
    return Answer(list, nullptr);
}

ComponentResult CProcess::GetAutoEventTag(SInt32, void** tag)
{
    return Answer(tag, nullptr);
}

// Zero pages are answered for every controller type; the per-page lookup and the customized check
// below agree with that, answering index 0 and false.
ComponentResult CProcess::GetNumControlPages(OSType, SInt32* numPages)
{
    return Answer(numPages, 0);
}

ComponentResult CProcess::GetControlForPage(OSType, SInt32, SInt32, SInt32* index)
{
    return Answer(index, 0);
}

ComponentResult CProcess::HasCustomizedPageTable(OSType, Boolean* customized)
{
    return Answer(customized, false);
}

// Both bounds are set to 0, start directly and end through Answer, so the segment is empty.
ComponentResult CProcess::BoundAutoSegment(SInt32, SInt32* start, SInt32* end)
{
    *start = 0;
    return Answer(end, 0);
}

ComponentResult CProcess::Prime(Boolean)
{
    return 0;
}

// ---- Bypass, mute, meters

ComponentResult CProcess::GetBypass(SInt32, Boolean* bypassed)
{
    // Not bypassed is the answer for every index; SetBypass ignores its requests, so this stays
    // false.
    return Answer(bypassed, false);
}

ComponentResult CProcess::SetMute(Boolean)
{
    return 0;
}

// SetMute keeps nothing, so the answer is false.
ComponentResult CProcess::GetMute(Boolean* muted)
{
    return Answer(muted, false);
}

ComponentResult CProcess::GetBypassControlByCategory(OSType, SInt32* index)
{
    return Answer(index, 0);
}

// With no meters, each meter query below answers 0 whatever index or type it is given.
ComponentResult CProcess::GetNumMeters(SInt32* numMeters)
{
    return Answer(numMeters, 0);
}

ComponentResult CProcess::GetMeterVal(SInt32, SInt32* value)
{
    return Answer(value, 0);
}

// out holds maxLen + 1 bytes: a negative maxLen lends none, not even for the terminating zero.
ComponentResult CProcess::GetMeterName(SInt32, char* out, SInt32 maxLen)
{
    if (maxLen >= 0)
        *out = '\0';
    return 0;
}

ComponentResult CProcess::GetMeterOrientation(SInt32, char* orientation)
{
    return Answer(orientation, 0);
}

ComponentResult CProcess::GetNumMetersOfType(char, SInt32* count)
{
    return Answer(count, 0);
}

ComponentResult CProcess::GetMeterIndexByType(char, SInt32, SInt32* index)
{
    return Answer(index, 0);
}

ComponentResult CProcess::GetClipState(Boolean* clipped)
{
    return Answer(clipped, false);
}

ComponentResult CProcess::ClearClipState()
{
    return 0;
}

// Neither out-pointer is written, unlike most defaults here, so the caller's values stay as they
// were.
ComponentResult CProcess::GetMetersFromDSPorRTAS(SInt32*, bool*)
{
    return 0;
}

// Only the flag is stored; no host call is made.
void CProcess::SetClipped(bool clipped)
{
    fClipped = clipped;
}

// ---- Drag and drop

ComponentResult CProcess::DrawDragAndDropHilight(Boolean)
{
    return 0;
}

ComponentResult CProcess::BeginDragData()
{
    return 0;
}

ComponentResult CProcess::RegisterDragData(const SDragData*)
{
    return 0;
}

ComponentResult CProcess::CompleteDragData()
{
    return 0;
}

// The drop is refused; the begin, register and complete steps before it keep nothing.
ComponentResult CProcess::DropData(Point, Boolean* accepted)
{
    return Answer(accepted, false);
}

// ---- Chunks: a process offers none

ComponentResult CProcess::GetNumChunks(SInt32* numChunks)
{
    return Answer(numChunks, 0);
}

ComponentResult CProcess::GetIndexedChunkID(SInt32, OSType* chunkID)
{
    // Every index answers kNoChunkID with kDAE_NoSuchChunk as the result, which agrees with the
    // chunk count of 0.
    return Answer(chunkID, kNoChunkID, kDAE_NoSuchChunk);
}

// Describe, size, get and set all refuse with kDAE_NoSuchChunk and leave their out-values
// unwritten.
ComponentResult CProcess::DescribeChunk(OSType, unsigned char*)
{
    return kDAE_NoSuchChunk;
}

ComponentResult CProcess::GetChunkSize(OSType, SInt32*)
{
    return kDAE_NoSuchChunk;
}

ComponentResult CProcess::GetChunk(OSType, SFicPlugInChunk*)
{
    return kDAE_NoSuchChunk;
}

ComponentResult CProcess::SetChunk(OSType, const SFicPlugInChunk*)
{
    return kDAE_NoSuchChunk;
}

ComponentResult CProcess::CompareActiveChunk(const SFicPlugInChunk*, Boolean* same)
{
    // Any chunk passed is reported as different from the active one.
    return Answer(same, false);
}

ComponentResult CProcess::DoCustomPlugInSettingsFile(SInt32, const SFilePathList*)
{
    return 0;
}

ComponentResult CProcess::SpecifyLoadPlugInSettingsFileCallback(HostCallback, void*)
{
    return 0;
}

// ---- Delays

ComponentResult CProcess::GetDelaySamples(SInt16* samples)
{
    // The delay is zero; GetDelaySamplesLong builds on this method.
    return Answer(samples, 0);
}

ComponentResult CProcess::GetDelaySamplesLong(SInt32* samples)
{
    // The 16-bit delay is read through GetDelaySamples, so a process that answers only that method
    // also answers the 32-bit query. The value is widened and its result is passed on; for
    // example, a delay of 480 samples answers 480 here.
    SInt16 delay = 0;
    const ComponentResult result = GetDelaySamples(&delay);
    return Answer(samples, delay, result);
}

ComponentResult CProcess::SetInputDelaySamples(SInt32)
{
    return 0;
}

ComponentResult CProcess::GetInputDelaySamples(SInt32* samples)
{
    return Answer(samples, 0);
}

ComponentResult CProcess::GetMaxDelaySamples(SInt32* samples)
{
    return Answer(samples, 0);
}

ComponentResult CProcess::SetInputMonitorDelaySamples(SInt32)
{
    return 0;
}

ComponentResult CProcess::GetInputMonitorDelaySamples(SInt32* samples)
{
    return Answer(samples, 0);
}

ComponentResult CProcess::UseInputMonitorDelay(Boolean)
{
    return 0;
}

// ---- Offline processing

ComponentResult CProcess::InitOutputBounds()
{
    // Unlike its neighbours this refuses with kDAE_NotProvided, while SetOutputBounds after it
    // accepts bounds and ignores them.
    return kDAE_NotProvided;
}

ComponentResult CProcess::SetOutputBounds(SInt32, SInt32, SInt32)
{
    return 0;
}

ComponentResult CProcess::TranslateOutputSampleNum(SInt32, SInt32* translated)
{
    // Every sample number translates to 0.
    return Answer(translated, 0);
}

ComponentResult CProcess::AnalyzeData(SInt32*)
{
    return 0;
}

ComponentResult CProcess::ProcessData(SInt32*)
{
    return 0;
}

ComponentResult CProcess::ReleaseMIDI()
{
    return 0;
}

// ---- Host values kept by the process

ComponentResult CProcess::GetPlugInString(SInt32, unsigned char*)
{
    // The call is refused with kDAE_NotProvided, and the text buffer is left as it was.
    return kDAE_NotProvided;
}

ComponentResult CProcess::SetLocationTempo(SInt32, SInt32 tempo)
{
    // Only the tempo is kept; the first argument is ignored.
    fLocationTempo = tempo;
    return 0;
}

ComponentResult CProcess::SetPreviewState(SInt32 state)
{
    fPreviewState = state;
    return 0;
}

ComponentResult CProcess::GetParentPlugInSpec(SPlugInSpec* spec)
{
    // This answers with the spec last stored by SetParentPlugInSpec.
    return Answer(spec, fParentPlugInSpec);
}

ComponentResult CProcess::SetParentPlugInSpec(const SPlugInSpec* spec)
{
    // spec is dereferenced as given, so the host must pass a valid one; the whole struct is copied
    // into the process.
    fParentPlugInSpec = *spec;
    return 0;
}

ComponentResult CProcess::GetInputPortForChildPort(SInt32, SInt32* port)
{
    return Answer(port, 0);
}

ComponentResult CProcess::GetOutputPortForChildPort(SInt32, SInt32* port)
{
    return Answer(port, 0);
}

ComponentResult CProcess::SetUseDoublePrecisionIO(Boolean)
{
    return 0;
}

ComponentResult CProcess::GetNumAuxOutputStems(SInt32* numStems)
{
    return Answer(numStems, 0);
}

ComponentResult CProcess::GetAuxOutputStemInfo(SInt32, SInt32* format, char* name)
{
    *name = '\0';
    // The name is emptied before the format is answered as 0, so name needs room for at least one
    // byte.
    return Answer(format, 0);
}

ComponentResult CProcess::GetIACFUnknown(void** unknown)
{
    // No interface pointer is offered.
    return Answer(unknown, nullptr);
}

ComponentResult CProcess::SpecifyFindAndRelinkCallback(HostCallback, void*)
{
    return 0;
}

ComponentResult CProcess::ReturnFindAndRelinkFiles(const SFilePathList*)
{
    return 0;
}

ComponentResult CProcess::SetFilePathsForSessionCopy(const SFilePathList*)
{
    return 0;
}

ComponentResult CProcess::ResetPlugInState()
{
    return 0;
}
