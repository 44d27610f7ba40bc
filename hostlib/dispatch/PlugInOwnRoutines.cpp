/*
 * Forwards plug-in routine calls to the process group. Most entry points pack their identifying
 * arguments (type, process, control, port or stem details) into a specifier on the stack. They
 * then pass its address to the matching group operation through SGroupRoutine, so the specifier
 * lasts only for that call. Routines that answer a pointer go through PointerFromGroup. The
 * units-string routine answers an empty string without reaching the group.
 */
#include "PlugInOwnRoutines.h"

#include "CRoutineCaller.h"

namespace
{
// Every routine in this file calls the group under this one critical-section rule.
constexpr auto kRule = ECriticalSectionRule::eWhenScopeNotZero;

template <auto Operation>
using Routine = SGroupRoutine<Operation, kRule>;

// Asks the group for a pointer through an out-parameter; null when the operation failed.
template <typename Pointer, auto Operation>
Pointer* PointerFromGroup(OSType type, SInt32 process, SInt32 control)
{
    Pointer* pointer = nullptr;
    // The pointer is used only on a zero result, so whatever the group wrote on failure is
    // discarded and null returned.
    return Routine<Operation>::Call(type, process, control, &pointer) == 0 ? pointer : nullptr;
}
} // namespace

ComponentResult PI_GetControlNameOfLength(OSType type, SInt32 process, SInt32 control, char* out, SInt32 maxLen,
                                          OSType controllerType, SInt16* result)
{
    const SControlSpecifier specifier = {type, process, control};
    // The control's type, process and index travel together as one specifier, followed by the
    // operation's own arguments.
    return Routine<&CProcessGroupInterface::GetControlNameOfLengthLessArgs>::Call(&specifier, out, maxLen,
                                                                                 controllerType, result);
}

ComponentResult PI_MapControlValToString(OSType type, SInt32 process, SInt32 control, SInt32 value, char* out,
                                         SInt32 maxLen)
{
    const SControlSpecifier specifier = {type, process, control};
    return Routine<&CProcessGroupInterface::MapControlValToStringLessArgs>::Call(&specifier, value, out, maxLen);
}

ComponentResult PI_GetControlForPage(OSType type, SInt32 process, OSType controllerType, SInt32 page, SInt32 slot,
                                     SInt32* control)
{
    const SProcessSpecifier specifier = {type, process};
    return Routine<&CProcessGroupInterface::GetControlForPageLessArgs>::Call(&specifier, controllerType, page, slot,
                                                                            control);
}

ComponentResult PI_GetNumParamFormats(OSType type, SInt32 process, SInt32 port, Boolean isInput, SInt32* count)
{
    // Port and direction identify which side's parameter formats are counted or fetched.
    const SParamSpecifier specifier = {type, process, port, isInput};
    return Routine<&CProcessGroupInterface::GetNumParamFormatsLessArgs>::Call(&specifier, count);
}

ComponentResult PI_GetIndexParamFormat(OSType type, SInt32 process, SInt32 port, Boolean isInput, SInt32 index,
                                       SConnectionFormat* format)
{
    const SParamSpecifier specifier = {type, process, port, isInput};
    return Routine<&CProcessGroupInterface::GetIndexParamFormatLessArgs>::Call(&specifier, index, format);
}

ComponentResult PI_GetRelatedProcessTypeOfType(SPlugInSpec* spec, SInt32 kind, SInt32 inputs, SInt32 outputs,
                                               SInt32 inputStem, SInt32 outputStem)
{
    // The wanted kind, counts and stems are bundled into one struct; spec itself is passed on
    // unchanged.
    const SStemSpecifier wanted = {kind, inputs, outputs, inputStem, outputStem};
    return Routine<&CProcessGroupInterface::GetRelatedProcessTypeOfTypeLessArgs>::Call(spec, &wanted);
}

SAutoEventList* PI_GetAutoEventList(OSType type, SInt32 process, SInt32 control)
{
    return PointerFromGroup<SAutoEventList, &CProcessGroupInterface::GetAutoEventList>(type, process, control);
}

void* PI_GetAutoEventTag(OSType type, SInt32 process, SInt32 control)
{
    return PointerFromGroup<void, &CProcessGroupInterface::GetAutoEventTag>(type, process, control);
}

// A negative maxLen leaves no room even for the terminating zero.
ComponentResult PI_GetControlUnitsString(OSType, SInt32, SInt32, char* out, SInt32 maxLen)
{
    if (out != nullptr && maxLen >= 0)
        *out = '\0';
    // Returns 0 in every case; the type, process and control arguments are ignored.
    return 0;
}
