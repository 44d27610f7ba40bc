// Checks that every routine answers bad addresses with an error code instead of acting.
#include <functional>
#include <utility>

#include "CHostProcess.h"
#include "CSoundArguments.h"
#include "CValidation.h"
#include "SRTASInstance.h"

namespace
{
// The type that UnknownTypes treats as unregistered; every routine addressed to it must answer an
// error.
constexpr OSType kUnknownType = FourCC("zzzz");
// The group rate set back after EveryRoutineGuarded's sweep.
constexpr SInt32 kHostRate = 44100;
// Index 0 is not absent: it addresses the type itself.
constexpr SInt32 kAbsentProcesses[] = {-1, 9999, 32767};
// Each of these selectors must be answered by DescribeUnassigned with -9007 and no routine.
constexpr SInt32 kUnassignedSelectors[] = {11, 13, 21, 26, 34, 60, 61, 106, 107, 174, 175, 1000, -1};

using Call = std::pair<const char*, std::function<ComponentResult()>>;

// Calls the routines in order and stops at the first that answers 0, naming it; the calls after it
// are not made. An empty result means every call answered a non-zero code.
std::string FirstNotFailing(const std::vector<Call>& calls)
{
    for (const auto& [name, call] : calls)
        if (call() == 0)
            return std::string(name) + " answered 0";
    return "";
}

// The routines of one control.
std::vector<Call> ControlCalls(CRoutineTable& routines, OSType type, SInt32 process, SInt32 control)
{
    // The out-parameters are static because the returned lambdas outlive this function and still
    // write into them. Their contents are never read.
    static SInt32 value;
    static SInt16 result;
    // MapControlValToString and GetControlNameOfLength are given 31 as the length of this 32-byte
    // buffer.
    static char text[32];
    return {
        {"GetControlValue", [=, &routines] { return routines.GetControlValue(type, process, control, &value); }},
        {"SetControlValue", [=, &routines] { return routines.SetControlValue(type, process, control, 0); }},
        {"UpdateControlValue", [=, &routines] { return routines.UpdateControlValue(type, process, control, 0); }},
        {"GetNumControlSteps", [=, &routines] { return routines.GetNumControlSteps(type, process, control, &value); }},
        {"GetControlDefaultValue", [=, &routines] { return routines.GetControlDefaultValue(type, process, control, &value); }},
        {"MapControlValToString", [=, &routines] { return routines.MapControlValToString(type, process, control, 0, text, 31); }},
        {"GetControlNameOfLength", [=, &routines] { return routines.GetControlNameOfLength(type, process, control, text, 31, 0, &result); }},
        {"GetControlType", [=, &routines] { return routines.GetControlType(type, process, control, &value); }},
    };
}

// The routines of one process, its first control's included. The channel counts are left out:
// a process index of 0 or less asks them of the type.
std::vector<Call> ProcessCalls(CRoutineTable& routines, OSType type, SInt32 process)
{
    // Static for the same reason as in ControlCalls: the lambdas write into these after this
    // function returns.
    static SInt32 value;
    static SInt16 count;
    static Rect rect;
    static EventRecord event;
    static Boolean same;
    static SRTASConnection connection;
    // The chunk passed to the chunk routines: its first field is kChunkHeaderSize and its id is
    // the unknown FourCC.
    static SFicPlugInChunk chunk{kChunkHeaderSize, 0, 0, 0, 0, FourCC("zzzz"), {}};
    // Control 1 is used, so that even the first control must be refused for an unknown type or an
    // absent process.
    std::vector<Call> calls = ControlCalls(routines, type, process, 1);
    calls.insert(calls.end(), {
        {"GetNumControls", [=, &routines] { return routines.GetNumControls(type, process, &count); }},
        {"GetNumChunks", [=, &routines] { return routines.GetNumChunks(type, process, &value); }},
        {"GetChunkSize", [=, &routines] { return routines.GetChunkSize(type, process, FourCC("zzzz"), &value); }},
        {"GetChunk", [=, &routines] { return routines.GetChunk(type, process, FourCC("zzzz"), &chunk); }},
        {"SetChunk", [=, &routines] { return routines.SetChunk(type, process, FourCC("zzzz"), &chunk); }},
        {"CompareActiveChunk", [=, &routines] { return routines.CompareActiveChunk(type, process, &chunk, &same); }},
        {"ConnectInput", [=, &routines] { return routines.ConnectInput(type, process, 1, &connection); }},
        {"ConnectOutput", [=, &routines] { return routines.ConnectOutput(type, process, 1, &connection); }},
        {"DisconnectInput", [=, &routines] { return routines.DisconnectInput(type, process, 1); }},
        {"DisconnectOutput", [=, &routines] { return routines.DisconnectOutput(type, process, 1); }},
        {"GetViewRect", [=, &routines] { return routines.GetViewRect(type, process, &rect); }},
        {"SetViewPort", [=, &routines] { return routines.SetViewPort(type, process, nullptr); }},
        {"Draw", [=, &routines] { return routines.Draw(type, process, &rect); }},
        {"DoMouseCommand", [=, &routines] { return routines.DoMouseCommand(type, process, &event); }},
        {"DoIdle", [=, &routines] { return routines.DoIdle(type, process, &event); }},
    });
    return calls;
}

std::string UnknownTypes(CValidation& validation)
{
    CRoutineTable& routines = validation.Routines();
    static SInt32 value;
    static char text[32];
    // All process calls use process 1 of the unknown type. The type-level routines, which take no
    // process index, are appended after them.
    std::vector<Call> calls = ProcessCalls(routines, kUnknownType, 1);
    calls.emplace_back("InstantiateProcess", [&routines] { return routines.InstantiateProcess(kUnknownType, &value); });
    calls.emplace_back("Gestalt", [&routines] { return routines.Gestalt(kUnknownType, 29, &value); });
    calls.emplace_back("GetPlugInType", [&routines] { return routines.GetPlugInType(kUnknownType, &value); });
    calls.emplace_back("GetProcessTypeName", [&routines] { return routines.GetProcessTypeName(kUnknownType, 31, text); });
    return FirstNotFailing(calls);
}

std::string AbsentProcesses(CValidation& validation)
{
    // A live process is kept for the whole loop, so the absent indexes are tried while the type
    // has a process in use.
    CHostProcess live(validation.Routines(), validation.Type());
    for (SInt32 process : kAbsentProcesses)
    {
        std::vector<Call> calls = ProcessCalls(validation.Routines(), validation.Type(), process);
        // FreeProcess is tried only for these absent indexes; an answer of 0 would claim to free a
        // process that is not there.
        calls.emplace_back("FreeProcess", [&validation, process] {
            return validation.Routines().FreeProcess(validation.Type(), process);
        });
        if (const std::string failure = FirstNotFailing(calls); !failure.empty())
            return failure + " for process " + std::to_string(process);
    }
    return "";
}

// Only the control routines: the process-wide ones rightly succeed.
std::string OutOfRangeControls(CValidation& validation)
{
    CHostProcess process(validation.Routines(), validation.Type());
    // Tries 0, -1, one past the last control and a far value. With 8 controls, that is 0, -1, 9
    // and 100000.
    for (SInt32 control : {0, -1, process.NumControls() + 1, 100000})
    {
        // Uses the live process's index, so only the control number is wrong.
        const std::vector<Call> calls = ControlCalls(validation.Routines(), validation.Type(), process.Index(), control);
        if (const std::string failure = FirstNotFailing(calls); !failure.empty())
            return failure + " for control " + std::to_string(control);
    }
    return "";
}

std::string UnassignedSelectors(CValidation& validation)
{
    for (SInt32 selector : kUnassignedSelectors)
    {
        // Besides the code, the outcome must show no routine given and nothing written past the
        // out argument, which fDamagedArgument reports.
        const SCallOutcome outcome = DescribeUnassigned(validation.Routines().DescribeFunction(), selector);
        if (outcome.fCode != -9007)
            return Mismatch("selector " + std::to_string(selector), outcome.fCode, -9007);
        if (outcome.fDamagedArgument != 0)
            return "selector " + std::to_string(selector) + " gave a routine or wrote past it";
    }
    return "";
}

std::string WrotePast(const SRoutineSignature& routine, SInt32 argument)
{
    return std::string(routine.fName) + " (selector " + std::to_string(routine.fSelector) +
           ") wrote outside its argument " + std::to_string(argument);
}

// Freeing the process comes last, so that each routine meets a process that is there; the
// group-wide sample rate, which the sweep sets to 0, is the host's usual one again afterwards.
std::string EveryRoutineGuarded(CValidation& validation)
{
    CRoutineTable& routines = validation.Routines();
    CHostProcess process(routines, validation.Type());
    CSoundArguments arguments(process);
    // FreeProcess's signature is kept aside so that it is called only after every other routine.
    const SRoutineSignature* freeing = nullptr;
    for (const SRoutineSignature& routine : RoutineSignatures())
    {
        PlugInRoutine function = nullptr;
        // A selector the table cannot describe, or describes with a null routine, fails the check
        // at once, before any later routine runs.
        if (routines.Describe(routine.fSelector, &function) != 0 || function == nullptr)
            return std::string(routine.fName) + " (selector " + std::to_string(routine.fSelector) + ") is missing";
        if (std::string(routine.fName) == "FreeProcess")
        {
            freeing = &routine;
            continue;
        }
        // Every routine gets the same argument list. A non-zero fDamagedArgument is the argument
        // written outside, and the sweep stops there.
        if (const SInt32 damaged = routine.fCall(function, arguments).fDamagedArgument)
            return WrotePast(routine, damaged);
    }
    process.NumControls();
    PlugInRoutine freeProcess = nullptr;
    // FreeProcess is looked up again and called with the same argument list as the other routines.
    routines.Describe(freeing->fSelector, &freeProcess);
    const SCallOutcome freed = freeing->fCall(freeProcess, arguments);
    // The rate is set back before the result is checked, so it is restored whether or not
    // FreeProcess succeeded.
    routines.SetSampleRate(kHostRate);
    if (freed.fCode != 0)
        return Mismatch("FreeProcess after every other routine", freed.fCode, 0);
    return "";
}
} // namespace

// The groups's last check is the full sweep, which ends by freeing its own process.
std::vector<SValidationCheck> RoutineChecks()
{
    return {
        {"unknown OS types answer an error code", UnknownTypes},
        {"absent process indexes answer an error code", AbsentProcesses},
        {"out-of-range controls answer an error code", OutOfRangeControls},
        {"unassigned selectors answer -9007 and no routine", UnassignedSelectors},
        {"every routine called with the host's argument list writes only inside its outputs", EveryRoutineGuarded},
    };
}
