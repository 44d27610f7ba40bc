/*
 * Gives the host typed calls into a plug-in. Each named method passes a fixed selector and its own
 * parameters to Call, which casts the fetched routine to exactly the signature named in its
 * template argument and calls it. Group routines need no process; type routines take the process
 * type; process and control routines also take the process's index. The object holds only the
 * descriptor function and one routine slot per selector.
 */
#pragma once
// The plug-in's routine table as the host sees it: each routine fetched once by its selector
// through the module's table function and called with the host's argument types.

#include <array>

#include "FicInterface.h"
#include "HostRecords.h"
#include "RoutineCalls.h"
#include "SFicPlugInChunk.h"

class CRoutineTable
{
public:
    // One slot per selector from 0 to 173; ResetPlugInState, at 173, uses the last.
    static constexpr SInt32 kNumSelectors = 174;
    using Code = ComponentResult;

    // The constructor only stores the function; routines are looked up through Fetch when a method
    // is first called.
    explicit CRoutineTable(RoutineDescriptorFunction describe) : fDescribe(describe) {}

    // The table function's own answer, for any selector.
    Code Describe(SInt32 selector, PlugInRoutine* out) const { return fDescribe(selector, out); }
    RoutineDescriptorFunction DescribeFunction() const { return fDescribe; }

    // ---- Group
    Code GetNumProcessTypes(SInt16* n) { return Call<Code(SInt16*)>(22, n); }
    // Here the length comes before the buffer, while MapControlValToString and
    // GetControlNameOfLength take it after; swapping them would pass a pointer as a length.
    Code GetManufacturerName(SInt32 maxLen, char* out) { return Call<Code(SInt32, char*)>(12, maxLen, out); }
    Code GetProcessTypeIDs(SInt32 index, OSType* maker, OSType* product, OSType* type) { return Call<Code(SInt32, OSType*, OSType*, OSType*)>(6, index, maker, product, type); }
    Code SetSampleRate(SInt32 rate) { return Call<Code(SInt32)>(7, rate); }
    // CPlugInModule calls this for kinds 3 and 1 right after opening the plug-in.
    Code EnablePlugInType(SInt32 kind) { return Call<Code(SInt32)>(91, kind); }

    // ---- Type
    Code GetProcessTypeName(OSType t, SInt32 maxLen, char* out) { return Call<Code(OSType, SInt32, char*)>(5, t, maxLen, out); }
    Code InstantiateProcess(OSType t, SInt32* index) { return Call<Code(OSType, SInt32*)>(19, t, index); }
    Code GetPlugInType(OSType t, SInt32* kind) { return Call<Code(OSType, SInt32*)>(92, t, kind); }
    Code Gestalt(OSType t, SInt32 selector, SInt32* value) { return Call<Code(OSType, SInt32, SInt32*)>(93, t, selector, value); }
    Code GetStemFormats(OSType t, SInt32* input, SInt32* output, SInt32* third) { return Call<Code(OSType, SInt32*, SInt32*, SInt32*)>(137, t, input, output, third); }

    // ---- Process
    Code FreeProcess(OSType t, SInt32 p) { return Call<Code(OSType, SInt32)>(20, t, p); }
    Code GetNumAudioInputs(OSType t, SInt32 p, SInt16* n) { return Call<Code(OSType, SInt32, SInt16*)>(10, t, p, n); }
    Code GetNumAudioOutputs(OSType t, SInt32 p, SInt16* n) { return Call<Code(OSType, SInt32, SInt16*)>(17, t, p, n); }
    // Ports are numbered from 1, as CRenderSession's port + 1 shows. The connection goes through
    // as a bare pointer, so its object must stay alive until the port is disconnected.
    Code ConnectInput(OSType t, SInt32 p, SInt32 port, void* c) { return Call<Code(OSType, SInt32, SInt32, void*)>(30, t, p, port, c); }
    Code ConnectOutput(OSType t, SInt32 p, SInt32 port, void* c) { return Call<Code(OSType, SInt32, SInt32, void*)>(31, t, p, port, c); }
    // Disconnecting takes only the port, no connection.
    Code DisconnectInput(OSType t, SInt32 p, SInt32 port) { return Call<Code(OSType, SInt32, SInt32)>(32, t, p, port); }
    Code DisconnectOutput(OSType t, SInt32 p, SInt32 port) { return Call<Code(OSType, SInt32, SInt32)>(33, t, p, port); }
    Code DoIdle(OSType t, SInt32 p, const EventRecord* e) { return Call<Code(OSType, SInt32, const EventRecord*)>(3, t, p, e); }
    Code Draw(OSType t, SInt32 p, Rect* r) { return Call<Code(OSType, SInt32, Rect*)>(0, t, p, r); }
    Code DoMouseCommand(OSType t, SInt32 p, EventRecord* e) { return Call<Code(OSType, SInt32, EventRecord*)>(1, t, p, e); }
    Code GetViewRect(OSType t, SInt32 p, Rect* r) { return Call<Code(OSType, SInt32, Rect*)>(4, t, p, r); }
    Code SetViewPort(OSType t, SInt32 p, GrafPtr port) { return Call<Code(OSType, SInt32, GrafPtr)>(47, t, p, port); }
    // The reserved argument is passed through unchanged in the third position.
    Code SetBypass(OSType t, SInt32 p, SInt32 reserved, Boolean on) { return Call<Code(OSType, SInt32, SInt32, Boolean)>(39, t, p, reserved, on); }
    Code ResetPlugInState(OSType t, SInt32 p) { return Call<Code(OSType, SInt32)>(173, t, p); }
    Code GetNumMeters(OSType t, SInt32 p, SInt32* n) { return Call<Code(OSType, SInt32, SInt32*)>(53, t, p, n); }
    Code GetMeterVal(OSType t, SInt32 p, SInt32 m, SInt32* v) { return Call<Code(OSType, SInt32, SInt32, SInt32*)>(54, t, p, m, v); }
    Code GetNumChunks(OSType t, SInt32 p, SInt32* n) { return Call<Code(OSType, SInt32, SInt32*)>(62, t, p, n); }
    Code GetIndexedChunkID(OSType t, SInt32 p, SInt32 i, OSType* id) { return Call<Code(OSType, SInt32, SInt32, OSType*)>(63, t, p, i, id); }
    Code GetChunkSize(OSType t, SInt32 p, OSType id, SInt32* size) { return Call<Code(OSType, SInt32, OSType, SInt32*)>(65, t, p, id, size); }
    Code GetChunk(OSType t, SInt32 p, OSType id, SFicPlugInChunk* c) { return Call<Code(OSType, SInt32, OSType, SFicPlugInChunk*)>(66, t, p, id, c); }
    Code SetChunk(OSType t, SInt32 p, OSType id, const SFicPlugInChunk* c) { return Call<Code(OSType, SInt32, OSType, const SFicPlugInChunk*)>(67, t, p, id, c); }
    Code CompareActiveChunk(OSType t, SInt32 p, const SFicPlugInChunk* c, Boolean* same) { return Call<Code(OSType, SInt32, const SFicPlugInChunk*, Boolean*)>(128, t, p, c, same); }

    // ---- Control
    Code GetNumControls(OSType t, SInt32 p, SInt16* n) { return Call<Code(OSType, SInt32, SInt16*)>(40, t, p, n); }
    Code GetMasterBypassControl(OSType t, SInt32 p, SInt32* c) { return Call<Code(OSType, SInt32, SInt32*)>(132, t, p, c); }
    Code GetNumControlSteps(OSType t, SInt32 p, SInt32 c, SInt32* n) { return Call<Code(OSType, SInt32, SInt32, SInt32*)>(42, t, p, c, n); }
    Code GetControlValue(OSType t, SInt32 p, SInt32 c, SInt32* v) { return Call<Code(OSType, SInt32, SInt32, SInt32*)>(45, t, p, c, v); }
    Code SetControlValue(OSType t, SInt32 p, SInt32 c, SInt32 v) { return Call<Code(OSType, SInt32, SInt32, SInt32)>(46, t, p, c, v); }
    Code UpdateControlValue(OSType t, SInt32 p, SInt32 c, SInt32 v) { return Call<Code(OSType, SInt32, SInt32, SInt32)>(99, t, p, c, v); }
    Code GetControlDefaultValue(OSType t, SInt32 p, SInt32 c, SInt32* v) { return Call<Code(OSType, SInt32, SInt32, SInt32*)>(109, t, p, c, v); }
    Code GetControlType(OSType t, SInt32 p, SInt32 c, SInt32* type) { return Call<Code(OSType, SInt32, SInt32, SInt32*)>(88, t, p, c, type); }
    // The name ID comes back through a void**, so this table does not fix what it points to.
    Code GetControlNameID(OSType t, SInt32 p, SInt32 c, void** id) { return Call<Code(OSType, SInt32, SInt32, void**)>(86, t, p, c, id); }
    Code MapControlValToString(OSType t, SInt32 p, SInt32 c, SInt32 v, char* out, SInt32 maxLen) { return Call<Code(OSType, SInt32, SInt32, SInt32, char*, SInt32)>(90, t, p, c, v, out, maxLen); }
    // The longest signature: the buffer and its length come before the controller code and the
    // SInt16 result.
    Code GetControlNameOfLength(OSType t, SInt32 p, SInt32 c, char* out, SInt32 maxLen, OSType controller, SInt16* result) { return Call<Code(OSType, SInt32, SInt32, char*, SInt32, OSType, SInt16*)>(131, t, p, c, out, maxLen, controller, result); }

private:
    // Function is a plain function type such as Code(SInt32), and Arguments are deduced from the
    // wrapper's own parameters; the compiler cannot check Function against what the plug-in
    // actually exports, so each wrapper's template argument must match the routine exactly.
    template <typename Function, typename... Arguments>
    Code Call(SInt32 selector, Arguments... arguments)
    {
        // Fetch runs on every call and throws when the selector has no routine, so the cast is
        // never applied to a missing routine.
        return reinterpret_cast<Function*>(Fetch(selector))(arguments...);
    }

    // Throws CHostError -9007 when the plug-in has no routine under the selector.
    PlugInRoutine Fetch(SInt32 selector);

    RoutineDescriptorFunction fDescribe;
    // Value-initialised, so every slot starts null.
    std::array<PlugInRoutine, kNumSelectors> fRoutines{};
};
