// The defaults of the per-control operations: a control in the list answers for itself; an
// index without one answers as if there were no control.

#include <algorithm>
#include <cstring>

#include "CDAEError.h"
#include "CProcess.h"
#include "DAEErrorCodes.h"
#include "HostStrings.h"

namespace
{
// The control's answer to a question, or the answer for no control.
template <typename Out, typename Answer>
ComponentResult AnswerOf(const CPluginControl* control, Answer (CPluginControl::*question)() const, Out* out,
                         Out without)
{
    *out = control != nullptr ? Out((control->*question)()) : without;
    // Success is reported whether or not a control answered, so a missing control shows only in
    // the default written to out. The control's answer is converted to Out, for example to SInt16
    // for the automatable flag.
    return 0;
}
} // namespace

// The count comes from the control list and is narrowed to SInt16, so a count above 32767 does not
// fit.
ComponentResult CProcess::GetNumControls(SInt16* numControls)
{
    *numControls = SInt16(fControls.GetNumControls());
    return 0;
}

// Index 0 is the answer for every process, and no control is consulted.
ComponentResult CProcess::GetMasterBypassControl(SInt32* index)
{
    *index = 0;
    return 0;
}

ComponentResult CProcess::IsControlAutomatable(SInt32 index, SInt16* automatable)
{
    return AnswerOf(FindControl(index), &CPluginControl::IsAutomatable, automatable, SInt16(0));
}

ComponentResult CProcess::GetNumControlSteps(SInt32 index, SInt32* numSteps)
{
    return AnswerOf(FindControl(index), &CPluginControl::GetNumSteps, numSteps, 0);
}

// The value is zeroed first, so a missing control or a thrown CDAEError leaves 0 behind. Only
// CDAEError is caught and turned into its code; any other exception passes on to the caller.
ComponentResult CProcess::ConvertStringToValue(SInt32 index, SInt32* value, char* text)
{
    *value = 0;
    const CPluginControl* control = FindControl(index);
    if (control == nullptr)
        return 0;
    try
    {
        *value = control->ConvertStringToValue(text);
    }
    catch (const CDAEError& error)
    {
        return error.Code();
    }
    return 0;
}

ComponentResult CProcess::IsKeyValid(SInt32 index, SInt16 key, unsigned char* valid)
{
    // The control is asked only when one exists; otherwise valid is 0.
    const CPluginControl* control = FindControl(index);
    *valid = control != nullptr && control->IsKeyValid(key) ? 1 : 0;
    return 0;
}

ComponentResult CProcess::GetValueString(SInt32 index, SInt32 value, unsigned char* out, SInt32 maxLen)
{
    // The empty length-prefixed string is written before the lookup, so a missing control still
    // answers with a readable empty text.
    out[0] = 0;
    if (const CPluginControl* control = FindControl(index))
    {
        // The limit passed on is held to 0..255, the most a one-byte length can describe; for
        // example, maxLen 300 becomes 255 and -4 becomes 0.
        control->GetValueString(reinterpret_cast<char*>(out), std::clamp<SInt32>(maxLen, 0, 255), value);
        // The control writes a C string, and CToPascalInPlace rewrites it in the same buffer into
        // the length-prefixed form the caller reads.
        CToPascalInPlace(out);
    }
    return 0;
}

ComponentResult CProcess::GetControlName(SInt32 index, char* out)
{
    // out is made empty first, so with no control the name is the empty string; otherwise at most
    // 31 characters are asked for, for the kControllerTypePcTL controller.
    out[0] = '\0';
    if (const CPluginControl* control = FindControl(index))
        control->GetNameOfLength(out, 31, kControllerTypePcTL);
    return 0;
}

ComponentResult CProcess::GetControlNameOfLength(SInt32 index, char* out, SInt32 maxLen, OSType controllerType,
                                                 SInt16* result)
{
    *result = 0;
    // A negative maxLen is taken as 0, so in the fallback below nothing but the terminator is
    // written.
    maxLen = std::max<SInt32>(maxLen, 0);
    if (const CPluginControl* control = FindControl(index))
    {
        control->GetNameOfLength(out, maxLen, controllerType);
        return 0;
    }
    // Without a control the name comes from GetControlName into 256 bytes of room and is cut to
    // maxLen characters; for example, maxLen 4 turns "Gain Left" into "Gain". out needs maxLen + 1
    // bytes.
    char name[256] = {};
    const ComponentResult answer = GetControlName(index, name);
    const size_t length = std::min(std::strlen(name), size_t(maxLen));
    std::memcpy(out, name, length);
    out[length] = '\0';
    // The fallback's result is passed on rather than 0.
    return answer;
}

ComponentResult CProcess::GetProcessControlSDSName(SInt32 index, char* out)
{
    return GetControlName(index, out);
}

ComponentResult CProcess::GetControlValue(SInt32 index, SInt32* value)
{
    return AnswerOf(FindControl(index), &CPluginControl::GetValue, value, 0);
}

ComponentResult CProcess::GetControlDefaultValue(SInt32 index, SInt32* value)
{
    if (const CPluginControl* control = FindControl(index))
    {
        *value = control->GetDefaultValue();
        return 0;
    }
    // With no control GetControlValue answers, and that gives 0.
    return GetControlValue(index, value);
}

ComponentResult CProcess::SetControlDefaultValue(SInt32 index, SInt32 value)
{
    if (CPluginControl* control = FindControl(index))
        control->SetDefaultValue(value);
    return 0;
}

ComponentResult CProcess::GetControlValueInfo(SInt32, SInt32, SInt32, SInt32*)
{
    // Every query is refused with this code, and the out-value is not written.
    return kDAE_ControlInfoNotSupported;
}

ComponentResult CProcess::GetNumChanges(SInt32* numChanges)
{
    // A negative count, as after the counter in UpdateControlValue wraps past the largest SInt32,
    // leaves numChanges as the caller set it.
    if (fNumChanges >= 0)
        *numChanges = fNumChanges;
    return 0;
}

ComponentResult CProcess::SetControlOverride(SInt32, Boolean)
{
    return 0;
}

ComponentResult CProcess::UpdateControlValueInAlgorithm(SInt32)
{
    return 0;
}

ComponentResult CProcess::GetControlPriority(SInt32 index, SInt32* priority)
{
    return AnswerOf(FindControl(index), &CPluginControl::GetPriority, priority, 0);
}

ComponentResult CProcess::GetControlType(SInt32 index, SInt32* type)
{
    // A missing control reports type 1, where the other per-control defaults report 0.
    return AnswerOf(FindControl(index), &CPluginControl::GetControlType, type, 1);
}

ComponentResult CProcess::GetControlOrientation(SInt32 index, SInt32* orientation)
{
    return AnswerOf(FindControl(index), &CPluginControl::GetOrientation, orientation, 0);
}

ComponentResult CProcess::GetProcessNameID(void** id)
{
    *id = reinterpret_cast<void*>(uintptr_t(ProcessNameId()));
    return 0;
}

ComponentResult CProcess::GetControlNameID(SInt32 index, void** id)
{
    *id = reinterpret_cast<void*>(uintptr_t(ControlNameId(index)));
    return 0;
}

FicSDSNameId CProcess::ControlNameId(SInt32 index) const
{
    // IsRegistered guards the registry lookup, so an unregistered index answers id 0.
    return IsRegistered(index) ? fRegistry[index].nameId : 0;
}
