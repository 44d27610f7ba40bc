// Drives the module's routine table in process, as a host that calls anything in any order: the
// input is a sequence of steps (routine calls with edge-value arguments, selectors outside the
// table, blocks of any length through the real-time path, the group closed and opened again).
// Every output and record is lent in guarded bytes; a routine that writes outside one, or a
// table that answers an unassigned selector with a routine, aborts, so the fuzzer reports it.
// The module is linked in with whichever effect the target is built with.

#include <cstdio>
#include <cstdlib>

#include "CFuzzArguments.h"
#include "CHostEngine.h"
#include "PTAdapterBundle.h"
#include "PlugInExports.h"
#include "RoutineCalls.h"

namespace
{
constexpr SInt32 kMostSteps = 96;
constexpr SInt32 kMostBlocks = 4;
constexpr SInt32 kUnassignedSelectors[] = {11, 13, 21, 26, 34, 60, 61, 106, 107, 174, 175, 255, 1000, -1, INT32_MIN,
                                           INT32_MAX};
constexpr SInt32 kRealTimeKind = 3;
constexpr SInt32 kOfflineKind = 1;
constexpr char kBundleReference[] = "/nonexistent/Kelvaro.bundle";

enum EStep : SInt32
{
    eRoutine,
    eUnassignedSelector,
    eRender,
    eReopenGroup,
    eEnableKinds,
    eNumSteps
};

[[noreturn]] void Report(const char* what, SInt32 selector, SInt32 argument)
{
    std::fprintf(stderr, "%s (selector %d, argument %d)\n", what, selector, argument);
    std::abort();
}

PlugInRoutine Fetch(SInt32 selector)
{
    PlugInRoutine routine = nullptr;
    if (_PI_GetRoutineDescriptor(selector, &routine) != 0 || routine == nullptr)
        Report("an assigned selector gave no routine", selector, 0);
    return routine;
}

// What the host learns when the group starts: its types, which are offline, its ids.
void LearnTypes(CFuzzArguments& arguments)
{
    using CountTypes = ComponentResult(SInt16*);
    using TypeIDs = ComponentResult(SInt32, OSType*, OSType*, OSType*);
    using PlugInType = ComponentResult(OSType, SInt32*);
    SInt16 count = 0;
    reinterpret_cast<CountTypes*>(Fetch(22))(&count);
    std::vector<OSType> types, offline;
    OSType maker = 0, product = 0;
    for (SInt32 index = 1; index <= count; ++index)
    {
        OSType type = 0;
        SInt32 kind = 0;
        if (reinterpret_cast<TypeIDs*>(Fetch(6))(index, &maker, &product, &type) != 0)
            continue;
        types.push_back(type);
        if (reinterpret_cast<PlugInType*>(Fetch(92))(type, &kind) == 0 && kind == kOfflineKind)
            offline.push_back(type);
    }
    arguments.KnowTypes(types, offline, maker, product);
}

void EnableKinds()
{
    using Enable = ComponentResult(SInt32);
    reinterpret_cast<Enable*>(Fetch(91))(kRealTimeKind);
    reinterpret_cast<Enable*>(Fetch(91))(kOfflineKind);
}

void OpenGroup(CFuzzArguments& arguments)
{
    if (NewMachOPlugIn(kBundleReference) != 0)
        Report("the module's entry failed", -1, 0);
    EnableKinds();
    LearnTypes(arguments);
}

void CallRoutine(FuzzedDataProvider& input, CFuzzArguments& arguments)
{
    const std::vector<SRoutineSignature>& routines = RoutineSignatures();
    const SRoutineSignature& routine = routines[input.ConsumeIntegralInRange<size_t>(0, routines.size() - 1)];
    const SCallOutcome outcome = routine.fCall(Fetch(routine.fSelector), arguments);
    if (outcome.fDamagedArgument != 0)
        Report(routine.fName, routine.fSelector, outcome.fDamagedArgument);
}

void DescribeOutsideTheTable(FuzzedDataProvider& input)
{
    const size_t pick = input.ConsumeIntegralInRange<size_t>(0, std::size(kUnassignedSelectors));
    SInt32 selector = pick < std::size(kUnassignedSelectors) ? kUnassignedSelectors[pick] : input.ConsumeIntegral<SInt32>();
    PlugInRoutine ignored = nullptr;
    if (_PI_GetRoutineDescriptor(selector, &ignored) == 0)
        return;  // any value may name an assigned selector
    const SCallOutcome outcome = DescribeUnassigned(_PI_GetRoutineDescriptor, selector);
    if (outcome.fCode != -9007 || outcome.fDamagedArgument != 0)
        Report("an unassigned selector answered a routine or wrote past its output", selector, 2);
}

void Render(FuzzedDataProvider& input, CFuzzArguments& arguments)
{
    CRealTimeEngine& engine = CHostEngine::Instance().RealTime();
    const SInt32 blocks = input.ConsumeIntegralInRange<SInt32>(1, kMostBlocks);
    for (SInt32 block = 0; block < blocks; ++block)
    {
        arguments.FillBuffers();
        engine.SetBlockLength(arguments.BlockLength());
        engine.RenderOneBlock();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SInt32 maximumBlock = CHostEngine::Instance().Settings().fMaximumRTASQuantum.load();
    FuzzedDataProvider input(data, size);
    CFuzzArguments arguments(input, maximumBlock);
    OpenGroup(arguments);
    for (SInt32 step = 0; step < kMostSteps && input.remaining_bytes() > 0; ++step)
    {
        switch (input.ConsumeIntegralInRange<SInt32>(0, 3 * eNumSteps))
        {
        case eUnassignedSelector: DescribeOutsideTheTable(input); break;
        case eRender: Render(input, arguments); break;
        case eReopenGroup:
            CloseMachOPlugIn();
            OpenGroup(arguments);
            break;
        case eEnableKinds: EnableKinds(); break;
        default: CallRoutine(input, arguments); break;
        }
    }
    CloseMachOPlugIn();
    return 0;
}
