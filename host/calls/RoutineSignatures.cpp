/*
 * Builds the table that ties each selector to a name and a call function, and the check for
 * selectors with no routine. Each call function is one instantiation of Invoke for a result type
 * and a list of roles. It makes the roles from the argument source in order, casts the plug-in's
 * untyped routine to the function type their Get values spell out, calls it, and reports the
 * result code with the first argument whose guards were overwritten. Of and OfControl only prepend
 * the process (and control) roles most routines share, so the list an entry names is the routine's
 * full argument list.
 */
#include "RoutineCalls.h"

#include <tuple>

#include "FicInterface.h"
#include "RoutineArgumentRoles.h"

// The Callback role passes this function's address whenever the source does not leave the callback
// out, so a plug-in that calls back reaches an empty body.
void role::HostCallbackThatDoesNothing()
{
}

namespace
{
using namespace role;
using Answer = ComponentResult;

// A routine answering a pointer is reduced to a code: GetAutoEventList returning any non-null list
// gives 0, a null one gives -1; a ComponentResult passes through as it is.
template <typename Result>
ComponentResult CodeOf(Result result)
{
    if constexpr (std::is_pointer_v<Result>)
        return result != nullptr ? 0 : -1;
    else
        return result;
}

// The roles are made in argument order (a braced list is evaluated left to right), so the
// source is asked in that order too.
template <typename Result, typename... Roles>
SCallOutcome Invoke(PlugInRoutine routine, IArgumentSource& source)
{
    // A host lends the maxLen + 1 bytes its maxLen promises, and a text may be zero-filled to the
    // last of them: no maxLen beyond the longest text lent.
    [[maybe_unused]] SCallContext context{std::min(source.TextLength(), role::kLongestText)};
    // Every role's constructor runs here once, in list order, after TextLength was already asked
    // above. Type and Code write into context, so a Connection or Chunk later in the list sees the
    // type and code given before it: in GetChunk the Code role precedes ChunkOut, so its id is the
    // chunk asked for, while CompareActiveChunk has no Code and its chunk is asked for with code
    // 0.
    std::tuple<Roles...> arguments{Roles(source, context)...};
    using Function = Result(decltype(std::declval<Roles&>().Get())...);
    // Get is called on each role while the tuple still holds it, so every lent pointer stays valid
    // through the call; the roles and their guarded blocks are destroyed only when Invoke returns,
    // after the guard check below.
    const Result result = std::apply(
        [routine](Roles&... each) { return reinterpret_cast<Function*>(routine)(each.Get()...); }, arguments);
    // The leading true keeps the array from being empty for a routine with no arguments
    // (GetAutoType) and puts each role at its argument number from 1. For DoKeyCommand the roles
    // are Type, Process, In, Out; if only the Out's guards were hit, intact is {true, true, true,
    // true, false} and 4 is answered. Passed values always report intact, so only a lent block can
    // be named.
    const auto firstDamaged = [](const Roles&... each) {
        const bool intact[] = {true, each.Intact()...};
        for (size_t position = 1; position < std::size(intact); ++position)
            if (!intact[position])
                return SInt32(position);
        return SInt32(0);
    };
    // The guards are checked only after the routine returns, so an overwrite is seen only where it
    // landed in a guard.
    return {CodeOf(result), std::apply(firstDamaged, arguments)};
}

// Each distinct result and role list instantiates its own Invoke, whose address is stored; entries
// with the same list, such as all the Of<> ones, share one call function.
template <typename Result, typename... Roles>
constexpr SRoutineSignature Routine(SInt32 selector, const char* name)
{
    return {selector, name, &Invoke<Result, Roles...>};
}

// A routine of a process: its type and its index, then its own arguments.
template <typename... Roles>
constexpr SRoutineSignature Of(SInt32 selector, const char* name)
{
    // Type comes first, so every Of routine's context holds the process type before any Connection
    // or Chunk role needs it.
    return Routine<Answer, Type, Process, Roles...>(selector, name);
}

// A routine of a control: type, process index, control index, then its own arguments.
template <typename... Roles>
constexpr SRoutineSignature OfControl(SInt32 selector, const char* name)
{
    // The source is asked for the control index right after the process index, before any of the
    // routine's own arguments.
    return Of<Index, Roles...>(selector, name);
}

using PascalText = FixedText<unsigned char, 256>;
using ControlNameText = FixedText<char, 32>;
} // namespace

const std::vector<SRoutineSignature>& RoutineSignatures()
{
    // Built once, on the first call, and kept for the program's life. Entries run in selector
    // order with gaps, such as 11, 13 and 21, which are not assigned and go to DescribeUnassigned
    // instead. Where MaxLen and Text both appear, either may come first: neither draws from the
    // source, and both read the length Invoke put in the context.
    static const std::vector<SRoutineSignature> signatures = {
        Of<In<Rect*>>(0, "Draw"),
        Of<In<EventRecord*>>(1, "DoMouseCommand"),
        Of<In<EventRecord*>, Out<Boolean*>>(2, "DoKeyCommand"),
        Of<Maybe<const EventRecord*>>(3, "DoIdle"),
        Of<Out<Rect*>>(4, "GetViewRect"),
        Routine<Answer, Type, MaxLen, Text>(5, "GetProcessTypeName"),
        Routine<Answer, Long, Out<OSType*>, Out<OSType*>, Out<OSType*>>(6, "GetProcessTypeIDs"),
        Routine<Answer, Long>(7, "SetSampleRate"),
        Of<>(8, "ActivateWindow"),
        Of<>(9, "DeactivateWindow"),
        Of<Out<SInt16*>>(10, "GetNumAudioInputs"),
        Routine<Answer, MaxLen, Text>(12, "GetManufacturerName"),
        Routine<Answer, Callback>(14, "SetXCMDProc"),
        Of<In<EventRecord*>>(15, "DoSetCursor"),
        Routine<Answer, Long>(16, "AllocateHardware"),
        Of<Out<SInt16*>>(17, "GetNumAudioOutputs"),
        Routine<Answer, Long>(18, "FreeHardware"),
        Routine<Answer, Type, Out<SInt32*>>(19, "InstantiateProcess"),
        Of<>(20, "FreeProcess"),
        Routine<Answer, Out<SInt16*>>(22, "GetNumProcessTypes"),
        Of<Short>(23, "SetNumAudioInputs"),
        Of<Short>(24, "SetNumAudioOutputs"),
        Routine<Answer, Type, Out<SInt32*>>(25, "GetProcessTypeFlags"),
        Of<Index, Out<Boolean*>>(27, "IsInputPortConnected"),
        Of<Index, Out<Boolean*>>(28, "CanOutputPortConnect"),
        Of<Index, Out<Boolean*>>(29, "IsOutputPortConnected"),
        Of<Index, Connection>(30, "ConnectInput"),
        Of<Index, Connection>(31, "ConnectOutput"),
        Of<Index>(32, "DisconnectInput"),
        Of<Index>(33, "DisconnectOutput"),
        Routine<Answer, Out<SInt32*>, Out<char**>>(35, "GetDriverTypeList"),
        Of<Index, Out<SInt32*>>(36, "GetDriverRefNumOfInput"),
        Of<Index, Out<SInt32*>>(37, "GetDriverRefNumOfOutput"),
        Routine<Answer, Maybe<void*>>(38, "SetCFicWidgetObject"),
        Of<Long, Flag>(39, "SetBypass"),
        Of<Out<SInt16*>>(40, "GetNumControls"),
        OfControl<Out<SInt16*>>(41, "IsControlAutomatable"),
        OfControl<Out<SInt32*>>(42, "GetNumControlSteps"),
        OfControl<Out<void**>>(43, "GetValToStringProcPtr"),
        OfControl<ControlNameText>(44, "GetControlName"),
        OfControl<Out<SInt32*>>(45, "GetControlValue"),
        OfControl<Long>(46, "SetControlValue"),
        Of<Port>(47, "SetViewPort"),
        Of<Where>(48, "SetViewOrigin"),
        OfControl<Maybe<const SRampRegion*>>(49, "SendRampRegion"),
        Of<Flag>(50, "SetMute"),
        Of<Long, Out<Boolean*>>(51, "GetBypass"),
        Of<Out<Boolean*>>(52, "GetMute"),
        Of<Out<SInt32*>>(53, "GetNumMeters"),
        Of<Index, Out<SInt32*>>(54, "GetMeterVal"),
        Of<Index, Text, MaxLen>(55, "GetMeterName"),
        Of<Out<SInt32*>, Out<SInt32*>>(56, "GetIOModes"),
        Of<Long>(57, "SetIOMode"),
        Of<Out<SInt32*>>(58, "GetCurrentIOMode"),
        Of<Index, Out<SInt32*>>(59, "GetPortOnHardwareIndex"),
        Of<Out<SInt32*>>(62, "GetNumChunks"),
        Of<Index, Out<OSType*>>(63, "GetIndexedChunkID"),
        Of<role::Code, PascalText>(64, "DescribeChunk"),
        Of<role::Code, Out<SInt32*>>(65, "GetChunkSize"),
        Of<role::Code, ChunkOut>(66, "GetChunk"),
        Of<role::Code, ChunkIn>(67, "SetChunk"),
        Routine<Answer, In<SPlugInSpec*>, Long, Long>(68, "GetRelatedProcessType"),
        OfControl<Out<SInt32*>, Out<SInt32*>>(69, "BoundAutoSegment"),
        Of<Flag>(70, "DisableAutomation"),
        OfControl<Flag>(71, "SetControlOverride"),
        Of<Flag>(72, "Prime"),
        Routine<SAutoEventList*, Type, Process, Index>(73, "GetAutoEventList"),
        Routine<void*, Type, Process, Index>(74, "GetAutoEventTag"),
        Routine<Answer>(75, "GetAutoType"),
        Of<>(76, "ReserveResources"),
        Of<>(77, "ReleaseResources"),
        Of<Out<SInt32*>>(78, "NumReservedResources"),
        Routine<Answer, Type, Out<Boolean*>>(79, "IsIOProcessType"),
        Of<Out<SInt16*>>(80, "GetDelaySamples"),
        OfControl<Long>(81, "SetControlRelative"),
        OfControl<Out<SInt32*>>(82, "GetControlPriority"),
        Routine<Answer, Out<FicSDSNameId*>>(83, "GetProcessGroupNameID"),
        Routine<Answer, Type, Out<FicSDSNameId*>>(84, "GetProcessTypeNameID"),
        Of<Out<void**>>(85, "GetProcessNameID"),
        OfControl<Out<void**>>(86, "GetControlNameID"),
        Of<Where, Out<SInt32*>>(87, "ChooseControl"),
        OfControl<Out<SInt32*>>(88, "GetControlType"),
        OfControl<Out<SInt32*>>(89, "GetControlOrientation"),
        OfControl<Long, Text, MaxLen>(90, "MapControlValToString"),
        Routine<Answer, Long>(91, "EnablePlugInType"),
        Routine<Answer, Type, Out<SInt32*>>(92, "GetPlugInType"),
        Routine<Answer, Type, Long, Out<SInt32*>>(93, "Gestalt"),
        Of<Index, Flag, Out<SConnectionFormat*>>(94, "GetConnectionFormat"),
        Of<Index, Flag, In<const SConnectionFormat*>>(95, "SetConnectionFormat"),
        Of<Index, Flag, Out<SInt32*>>(96, "GetNumParamFormats"),
        Of<Index, Flag, Long, Out<SConnectionFormat*>>(97, "GetIndexParamFormat"),
        OfControl<Text, MaxLen>(98, "GetControlUnitsString"),
        OfControl<Long>(99, "UpdateControlValue"),
        OfControl<Long>(100, "UpdateControlRelative"),
        Of<>(101, "InitOutputBounds"),
        Of<Index, Long, Long>(102, "SetOutputBounds"),
        Of<Long, Out<SInt32*>>(103, "TranslateOutputSampleNum"),
        Of<InOut<SInt32*>>(104, "AnalyzeData"),
        Of<InOut<SInt32*>>(105, "ProcessData"),
        Of<Long, PascalText>(108, "GetPlugInString"),
        OfControl<Out<SInt32*>>(109, "GetControlDefaultValue"),
        Of<Out<SInt32*>>(110, "GetNumChanges"),
        Routine<Answer, Maybe<const STimeCodeInfo*>>(111, "SetTimeCodeInfo"),
        Of<Out<SInt32*>>(112, "GetNumAutoStates"),
        Of<Long, Out<SInt32*>>(113, "GetAutoState"),
        Of<Long, Long>(114, "SetAutoState"),
        Of<Out<SInt32*>>(115, "GetNumAutoTriggers"),
        Of<Long, Out<SInt32*>>(116, "GetAutoTrigger"),
        Of<Long, Long>(117, "SetAutoTrigger"),
        Of<Long, Out<SInt32*>>(118, "GetTriggerOffset"),
        Of<Long, Long>(119, "SetTriggerOffset"),
        Of<role::Code, Out<SInt32*>>(120, "GetNumControlPages"),
        Of<role::Code, Long, Long, Out<SInt32*>>(121, "GetControlForPage"),
        Routine<Answer, Long, Long>(122, "SetLocationTempo"),
        Of<Maybe<const SRegionList*>>(123, "SetSourceRegionList"),
        Of<Maybe<const SRegionList*>>(124, "SetDestRegionList"),
        Routine<Answer, Long>(125, "SetDitherBits"),
        OfControl<Out<SInt16*>, Out<SInt16*>>(126, "GetControlHighliteInfo"),
        OfControl<Short, Short>(127, "SetControlHighliteInfo"),
        Of<ChunkIn, Out<Boolean*>>(128, "CompareActiveChunk"),
        Of<role::Code, Out<Boolean*>>(129, "HasCustomizedPageTable"),
        Of<Long>(130, "SetPreviewState"),
        OfControl<Text, MaxLen, role::Code, Out<SInt16*>>(131, "GetControlNameOfLength"),
        Of<Out<SInt32*>>(132, "GetMasterBypassControl"),
        Of<role::Code, Out<SInt32*>>(133, "GetFirstPageForCategory"),
        Of<role::Code, Out<Boolean*>>(134, "GetIsBypassableByCategory"),
        Of<role::Code, Out<SInt32*>>(135, "GetBypassControlByCategory"),
        Routine<Answer, Type, Out<SInt32*>, Out<SInt32*>>(136, "GetDSPCoreTypeList"),
        Routine<Answer, Type, Out<SInt32*>, Out<SInt32*>, Out<SInt32*>>(137, "GetStemFormats"),
        Routine<Answer, In<SPlugInSpec*>, Long, Long, Long, Long, Long>(138, "GetRelatedProcessTypeOfType"),
        Of<In<const SPlugInSpec*>>(139, "SetParentPlugInSpec"),
        Of<Out<SPlugInSpec*>>(140, "GetParentPlugInSpec"),
        Of<Index, Out<SInt32*>>(141, "GetInputPortForChildPort"),
        Of<Index, Out<SInt32*>>(142, "GetOutputPortForChildPort"),
        Of<Flag>(143, "SetUseDoublePrecisionIO"),
        Of<>(144, "ReleaseMIDI"),
        Of<Out<SInt32*>>(145, "GetDelaySamplesLong"),
        Of<Index, Out<char*>>(146, "GetMeterOrientation"),
        Of<Char, Out<SInt32*>>(147, "GetNumMetersOfType"),
        Of<Char, Long, Out<SInt32*>>(148, "GetMeterIndexByType"),
        Of<Out<Boolean*>>(149, "GetClipState"),
        Of<>(150, "ClearClipState"),
        Of<Long>(151, "SetInputDelaySamples"),
        Of<Out<SInt32*>>(152, "GetInputDelaySamples"),
        Of<Out<SInt32*>>(153, "GetMaxDelaySamples"),
        Of<Long>(154, "SetInputMonitorDelaySamples"),
        Of<Out<SInt32*>>(155, "GetInputMonitorDelaySamples"),
        OfControl<Long, Long, Out<SInt32*>>(156, "GetControlValueInfo"),
        Of<Flag>(157, "UseInputMonitorDelay"),
        Of<Out<SInt32*>>(158, "GetNumAuxOutputStems"),
        Of<Index, Out<SInt32*>, FixedText<char, 256>>(159, "GetAuxOutputStemInfo"),
        Of<Flag>(160, "DrawDragAndDropHilight"),
        Of<>(161, "BeginDragData"),
        Of<Maybe<const SDragData*>>(162, "RegisterDragData"),
        Of<>(163, "CompleteDragData"),
        Of<Where, Out<Boolean*>>(164, "DropData"),
        Of<Long, Maybe<const SFilePathList*>>(165, "DoCustomPlugInSettingsFile"),
        Routine<Answer, Type, role::Code, Text, MaxLen>(166, "GetXMLPageTableForType"),
        Routine<Answer, Type, role::Code, Out<SInt32*>>(167, "GetXMLPageTableSizeForType"),
        Of<Callback, Maybe<void*>>(168, "SpecifyFindAndRelinkCallback"),
        Of<Maybe<const SFilePathList*>>(169, "ReturnFindAndRelinkFiles"),
        Of<Maybe<const SFilePathList*>>(170, "SetFilePathsForSessionCopy"),
        Of<Callback, Maybe<void*>>(171, "SpecifyLoadPlugInSettingsFileCallback"),
        Of<Out<void**>>(172, "GetIACFUnknown"),
        Of<>(173, "ResetPlugInState"),
    };
    return signatures;
}

SCallOutcome DescribeUnassigned(RoutineDescriptorFunction describe, SInt32 selector)
{
    // The output is exactly one routine pointer wide, so a table that writes more than a pointer,
    // or before it, hits a guard.
    CGuardedBlock out(sizeof(PlugInRoutine));
    // The lent pointer starts as non-zero fill bytes, not null: a table that leaves it untouched
    // reads back non-null below and is reported as damage, so only one that writes a null passes.
    std::memset(out.Data(), 0x5A, out.Size());
    const ComponentResult code = describe(selector, reinterpret_cast<PlugInRoutine*>(out.Data()));
    PlugInRoutine routine;
    std::memcpy(&routine, out.Data(), sizeof routine);
    // Argument 2 is the output pointer, the selector being argument 1; damage is reported for a
    // hit guard or a non-null routine alike, and the table's own code is passed on unchanged.
    return {code, !out.GuardsIntact() || routine != nullptr ? 2 : 0};
}
