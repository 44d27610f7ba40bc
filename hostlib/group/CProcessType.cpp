/*
 * Owns the processes of one plug-in type as raw pointers in fProcesses and routes the host's
 * per-process calls to them by process index. Each new process gets the smallest unused index from
 * 1 up, so freed indices are reused. Sample rate, frame rate and frame offset are copied from the
 * group's timing at construction. Later rate and dither changes are both stored, for processes
 * made later, and passed to the existing processes. Most queries here answer neutral defaults
 * (zero, empty, -1).
 */
#include "CProcessType.h"

#include <algorithm>

#include "CDAEError.h"
#include "DAEErrorCodes.h"
#include "FirstFailure.h"
#include "HostStrings.h"

// Timing is copied once; later rate changes come only through SetSampleRate.
CProcessType::CProcessType(SInt32 plugInKind)
    : fSampleRate(CurrentGroupTiming().fSampleRate),
      fPlugInKind(plugInKind),
      fFrameRate(CurrentGroupTiming().fFrameRate),
      fFrameOffset(CurrentGroupTiming().fFrameOffset)
{
}

CProcessType::~CProcessType()
{
    while (!fProcesses.empty())
    {
        // Each pointer leaves the list before it is freed, so the list never holds a deleted
        // process.
        CProcess* process = fProcesses.back();
        fProcesses.pop_back();
        DeleteProcess(process);
    }
}

void CProcessType::DeleteProcess(CProcess* process)
{
    // The process's Free runs before it is deleted.
    process->Free();
    delete process;
}

ComponentResult CProcessType::Initialize()
{
    return 0;
}

bool CProcessType::EnablePlugInType(SInt32 kind)
{
    // Answers true only the first time a matching kind enables the type; another kind, or a type
    // already enabled, gives false.
    if (fPlugInKind != kind || fEnabled != 0)
        return false;
    fEnabled = 1;
    return true;
}

CProcess* CProcessType::GetProcessFromIndex(SInt32 processIndex) const
{
    // Indices 0 and below never name a process.
    if (processIndex <= 0)
        return nullptr;
    const auto found = std::find_if(fProcesses.begin(), fProcesses.end(), [processIndex](const CProcess* process) {
        return process->GetProcessIndex() == processIndex;
    });
    return found != fProcesses.end() ? *found : nullptr;
}

SInt16 CProcessType::SmallestFreeProcessIndex() const
{
    SInt16 index = 1;
    // E.g. with indices 1, 2 and 4 in use, the answer is 3.
    while (GetProcessFromIndex(index) != nullptr)
        ++index;
    return index;
}

ComponentResult CProcessType::InstantiateProcess(SInt32* processIndex)
{
    SInt32 numTables = 0;
    // A page-table query failure throws before any process is made.
    ThrowOnErr(GetPageTableList(kControllerTypePcTL, &numTables));
    CProcess* process = CreateCDSPProcess();
    if (process == nullptr)
        return kDAE_NilObject;
    // The index is chosen before the new process joins the list.
    const SInt16 index = SmallestFreeProcessIndex();
    try
    {
        fProcesses.push_back(process);
    }
    catch (...)
    {
        // If the push fails, the process is not in the list yet, so it is deleted here directly.
        delete process;
        throw;
    }
    try
    {
        // Type, type index and process index are set before Initialize so the process can consult
        // its type there. Rate and dither follow Initialize, and the ProcessInstantiated hook runs
        // last.
        process->SetProcessType(this);
        process->SetProcessTypeIndex(fTypeIndex);
        process->SetProcessIndex(index);
        ThrowOnErr(process->Initialize());
        process->SetSampleRate(fSampleRate);
        process->SetDitherBits(fDitherBits);
        ThrowOnErr(ProcessInstantiated(*process));
    }
    catch (...)
    {
        // Once in the list, cleanup goes through FreeProcess, which removes the process by its
        // index, calls Free and deletes it.
        FreeProcess(index);
        throw;
    }
    *processIndex = index;
    return 0;
}

ComponentResult CProcessType::ProcessInstantiated(CProcess&)
{
    return 0;
}

ComponentResult CProcessType::FreeProcess(SInt32 processIndex)
{
    CProcess* process = GetProcessFromIndex(processIndex);
    if (process == nullptr)
        return kDAE_NoSuchProcess;
    // Removes exactly the pointer found by index before deleting it.
    fProcesses.erase(std::find(fProcesses.begin(), fProcesses.end(), process));
    DeleteProcess(process);
    return 0;
}

ComponentResult CProcessType::Gestalt(SInt32, SInt32* value)
{
    *value = 0;
    return 0;
}

ComponentResult CProcessType::GetProcessTypeFlags(SInt32* flags)
{
    *flags = 0;
    return 0;
}

ComponentResult CProcessType::IsIOProcessType(Boolean* isIO)
{
    *isIO = false;
    return 0;
}

ComponentResult CProcessType::GetNumAudioInputs(SInt32 processIndex, SInt16* count)
{
    return RouteToProcess(processIndex, [count](CProcess& process) { return process.GetNumAudioInputs(count); });
}

ComponentResult CProcessType::GetNumAudioOutputs(SInt32 processIndex, SInt16* count)
{
    return RouteToProcess(processIndex, [count](CProcess& process) { return process.GetNumAudioOutputs(count); });
}

ComponentResult CProcessType::DoSetCursor(SInt32 processIndex, EventRecord*)
{
    // Only checks that the process exists.
    return GetProcessFromIndex(processIndex) != nullptr ? 0 : kDAE_NoSuchProcess;
}

ComponentResult CProcessType::GetStemFormats(SInt32* input, SInt32* output, SInt32* third)
{
    *input = *output = *third = -1;
    return 0;
}

ComponentResult CProcessType::GetDSPCoreTypeList(SInt32* count, SInt32*)
{
    *count = 0;
    return 0;
}

ComponentResult CProcessType::GetXMLPageTableForType(OSType, char* out, SInt32 maxLen)
{
    // A negative length leaves the buffer untouched.
    if (maxLen >= 0)
        *out = '\0';
    return 0;
}

ComponentResult CProcessType::GetXMLPageTableSizeForType(OSType, SInt32* size)
{
    *size = 0;
    return 0;
}

ComponentResult CProcessType::GetPageTableList(OSType, SInt32* numTables)
{
    *numTables = 0;
    return 0;
}

ComponentResult CProcessType::GetPageTableResourceName(unsigned char* out)
{
    // A length byte of 0 makes the Pascal string empty.
    out[0] = 0;
    return 0;
}

ComponentResult CProcessType::GetChunk(SInt32 processIndex, OSType chunkID, SFicPlugInChunk* chunk)
{
    return RouteToProcess(processIndex, [&](CProcess& process) { return process.GetChunk(chunkID, chunk); });
}

ComponentResult CProcessType::SetChunk(SInt32 processIndex, OSType chunkID, const SFicPlugInChunk* chunk)
{
    return RouteToProcess(processIndex, [&](CProcess& process) { return process.SetChunk(chunkID, chunk); });
}

ComponentResult CProcessType::CompareActiveChunk(SInt32 processIndex, const SFicPlugInChunk* chunk, Boolean* same)
{
    return RouteToProcess(processIndex,
                          [&](CProcess& process) { return process.CompareActiveChunk(chunk, same); });
}

ComponentResult CProcessType::GetPlugInString(SInt32 processIndex, SInt32 selector, unsigned char* out)
{
    return RouteToProcess(processIndex,
                          [&](CProcess& process) { return process.GetPlugInString(selector, out); });
}

ComponentResult CProcessType::SetSampleRate(SInt32 rate)
{
    // Stored so processes created later get this rate at instantiation.
    fSampleRate = rate;
    return ForEachFirstFailure(fProcesses, [rate](CProcess& process) { return process.SetSampleRate(rate); });
}

ComponentResult CProcessType::SetDitherBits(SInt32 bits)
{
    // Stored so processes created later get these dither bits.
    fDitherBits = bits;
    return ForEachFirstFailure(fProcesses, [bits](CProcess& process) { return process.SetDitherBits(bits); });
}
