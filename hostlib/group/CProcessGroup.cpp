/*
 * Keeps the plug-in's process types, numbers them, and tracks how many processes are live across
 * all of them. Initialize must run first: it loads the engine, builds the types, and puts visible
 * types ahead of hidden ones. It then gives every type a 1-based index in that order and creates
 * the critical section. InstantiateProcess and FreeProcess find the type by OS type and hand the
 * work to it, counting live processes in fNumProcesses. The first live process saves the resource
 * file and makes it current; when the count drops back to zero, the Fic objects are freed and that
 * file is restored.
 */
#include "CProcessGroup.h"

#include <algorithm>

#include "CDAEError.h"
#include "DAECalls.h"
#include "DAEErrorCodes.h"
#include "FirstFailure.h"
#include "FicTokenGlobals.h"

CProcessGroup* gProcessGroup = nullptr;

// Each group numbers its processes from 0, so a reloaded module names its instances as a fresh
// one does.
CProcessGroup::CProcessGroup()
{
    gInstanciationNum = 0;
}

// Types go first (they free their processes, releasing what live processes held), then the
// section they ran under.
CProcessGroup::~CProcessGroup()
{
    fTypes.clear();
    // Undoes FirstProcessComing only while processes are still counted, so the resource file is
    // restored once and only if it was saved.
    if (fNumProcesses > 0)
        LastProcessGone();
    FreeCriticalSection();
}

ComponentResult CProcessGroup::Initialize()
{
    // The engine and DSI calls are loaded before the base initialization. Types are cleared so a
    // second Initialize does not append duplicates. Types are sorted before they are indexed
    // because the indices follow list order. Failures before the last step throw; only the
    // critical-section result is returned.
    LoadDAE();
    InitializeDSICalls();
    fTypes.clear();
    ThrowOnErr(CProcessGroupInterface::Initialize());
    CreateProcessTypeObjects();
    SortProcessTypeObjects();
    InitProcessTypeObjects();
    return InitializeCriticalSection();
}

// ---- Critical section

ComponentResult CProcessGroup::InitializeCriticalSection()
{
    fCriticalSectionDepth = 0;
    IPlugInServices* services = gDSI.GetPlugInServices();
    // Services that exist but report version 0 or lower stop setup without creating a section;
    // absent services let setup go on.
    if (services != nullptr && services->GetVersion() <= 0)
        return kDAE_ServicesTooOld;
    fCriticalSection = gDAE.FicCreateCriticalSection();
    return fCriticalSection != nullptr ? 0 : kDAE_NoCriticalSection;
}

void CProcessGroup::FreeCriticalSection()
{
    if (fCriticalSection != nullptr)
        gDAE.FicDeleteCriticalSection(fCriticalSection);
    // Reset to null so a later call, such as the destructor's, does not delete the same section
    // twice.
    fCriticalSection = nullptr;
}

SInt32 CProcessGroup::EnterCriticalSection()
{
    if (fCriticalSection != nullptr)
        gDAE.FicEnterCriticalSection(fCriticalSection);
    // The depth is counted even without a section and the new depth is returned, e.g. entering at
    // depth 0 returns 1.
    return ++fCriticalSectionDepth;
}

SInt32 CProcessGroup::TryToEnterCriticalSection()
{
    // The try goes through the plug-in services rather than gDAE, so it needs services of version
    // 1 or above. On any failure it answers 0 and leaves the depth unchanged; on success it
    // answers 1, not the depth.
    IPlugInServices* services = gDSI.GetPlugInServices != nullptr ? gDSI.GetPlugInServices() : nullptr;
    if (fCriticalSection == nullptr || services == nullptr || services->GetVersion() <= 0)
        return 0;
    if (!services->TryToEnterCriticalSection(fCriticalSection))
        return 0;
    ++fCriticalSectionDepth;
    return 1;
}

SInt32 CProcessGroup::LeaveCriticalSection()
{
    // Returns the depth after leaving, e.g. 1 becomes 0.
    const SInt32 depth = --fCriticalSectionDepth;
    if (fCriticalSection != nullptr)
        gDAE.FicLeaveCriticalSection(fCriticalSection);
    return depth;
}

// ---- Types

void CProcessGroup::AddProcessType(CProcessType* type)
{
    // The unique_ptr takes ownership before Initialize, so a type whose Initialize throws is
    // deleted. Only initialized types are appended.
    std::unique_ptr<CProcessType> owned(static_cast<CProcessType*>(FailNIL(type)));
    ThrowOnErr(owned->Initialize());
    fTypes.push_back(std::move(owned));
}

void CProcessGroup::SortProcessTypeObjects()
{
    // Visible types move to the front and each side keeps its relative order, e.g. [A hidden, B
    // visible, C visible] becomes [B, C, A].
    std::stable_partition(fTypes.begin(), fTypes.end(), [](const auto& type) { return type->IsVisible(); });
}

void CProcessGroup::InitProcessTypeObjects()
{
    // Indices start at 1 to match GetProcessTypeFromIndex, so the visible types get 1 through
    // their count.
    SInt16 index = 1;
    for (const auto& type : fTypes)
    {
        type->SetProcessGroup(this);
        type->SetTypeIndex(index++);
    }
}

CProcessType* CProcessGroup::FindProcessType(OSType type) const
{
    const auto found = std::find_if(fTypes.begin(), fTypes.end(),
                                    [type](const auto& candidate) { return candidate->GetPlugInOSType() == type; });
    // With duplicate OS types, the first in list order wins.
    return found != fTypes.end() ? found->get() : nullptr;
}

CProcessType& CProcessGroup::GetProcessType(OSType type) const
{
    CProcessType* found = FindProcessType(type);
    if (found == nullptr)
        throw CDAEError(kDAE_NoSuchProcessType);
    return *found;
}

CProcessType* CProcessGroup::GetProcessTypeFromIndex(SInt32 typeIndex) const
{
    // Accepts only 1 to the number of types, e.g. with 3 types both 0 and 4 give null.
    if (typeIndex < 1 || size_t(typeIndex) > fTypes.size())
        return nullptr;
    return fTypes[size_t(typeIndex - 1)].get();
}

// Counts only visible types; the sort has placed them at indices 1..count, and hidden types sit
// above that.
ComponentResult CProcessGroup::GetNumProcessTypes(SInt16* count)
{
    *count = SInt16(std::count_if(fTypes.begin(), fTypes.end(), [](const auto& type) { return type->IsVisible(); }));
    return 0;
}

ComponentResult CProcessGroup::EnablePlugInType(SInt32 kind)
{
    bool changed = false;
    for (const auto& type : fTypes)
        changed = type->EnablePlugInType(kind) || changed;
    if (changed)
    {
        // The order and indices are rebuilt only when some type reported a change.
        SortProcessTypeObjects();
        InitProcessTypeObjects();
    }
    return 0;
}

ComponentResult CProcessGroup::SetSampleRate(SInt32 rate)
{
    // The rate is kept in the group's timing as well as passed to each type.
    fTiming.fSampleRate = rate;
    return ForEachFirstFailure(fTypes, [rate](CProcessType& type) { return type.SetSampleRate(rate); });
}

ComponentResult CProcessGroup::SetDitherBits(SInt32 bits)
{
    return ForEachFirstFailure(fTypes, [bits](CProcessType& type) { return type.SetDitherBits(bits); });
}

// ---- Processes

void CProcessGroup::FirstProcessComing()
{
    sPreviousResourceFile = UseResourceFile();
    MakeResourceFileCurrent(sPreviousResourceFile);
}

void CProcessGroup::LastProcessGone()
{
    FreeFicObjects();
    RestoreResourceFile(sPreviousResourceFile);
}

ComponentResult CProcessGroup::InstantiateProcess(OSType type, SInt32* processIndex)
{
    CProcessType& processType = GetProcessType(type);
    if (gOurFicServer == nullptr)
    {
        // The Fic server is set up only once; its error code is returned unchanged, before any
        // process is counted.
        const SInt16 result = gDAE.InitFic();
        if (result != 0)
            return result;
        CreateFicObjects();
    }
    // The resource file is switched before the type builds the process; every failure path below
    // switches it back while the count is still zero.
    if (fNumProcesses == 0)
        FirstProcessComing();
    ComponentResult result = kDAE_UnexpectedException;
    try
    {
        result = processType.InstantiateProcess(processIndex);
    }
    catch (...)
    {
        if (fNumProcesses == 0)
            LastProcessGone();
        throw;
    }
    if (result == 0)
    {
        // Both counters rise only on success; gInstanciationNum is never lowered here, only reset
        // by the constructor.
        ++gInstanciationNum;
        ++fNumProcesses;
    }
    else if (fNumProcesses == 0)
        LastProcessGone();
    return result;
}

ComponentResult CProcessGroup::FreeProcess(OSType type, SInt32 processIndex)
{
    // A failed free leaves the live count untouched.
    const ComponentResult result = GetProcessType(type).FreeProcess(processIndex);
    if (result != 0)
        return result;
    if (--fNumProcesses == 0)
        LastProcessGone();
    return 0;
}
