/*
 * Implements an effect process. It answers the host's audio, bypass, string, meter and clip
 * queries from state gathered in Initialize and from its meter manager. Initialize copies port
 * counts, plug-in type, stem formats and side-chain input from its CEffectType. It then runs the
 * EffectInit hook, where meters and controls can be defined, and sizes the meter arrays by the
 * meters added. Next it runs the base initialization and counts the controls to save, minus those
 * filtered out. The master bypass is a control index, with 0 meaning none, and bypass is read and
 * written through that control's value.
 */
#include "CEffectProcess.h"

#include <algorithm>
#include <cstring>

#include "CDAEError.h"
#include "CEffectGroup.h"
#include "CEffectType.h"
#include "CPlugInView.h"
#include "DAEErrorCodes.h"
#include "ProcessAnswers.h"

namespace
{
// Reader tag passed on every meter read and clip query below.
constexpr char kMeterReader = 'p';
// Answered as the side-chain connection when none is connected.
constexpr SInt32 kNoSideChain = -42;

void CopyPascal(unsigned char* out, const std::string& text)
{
    // The length byte caps the copy at 255, e.g. 300 characters of text give 255 bytes.
    out[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(out + 1, text.data(), out[0]);
}
} // namespace

CEffectProcess::CEffectProcess()
{
    // The controls chunk is registered at construction, before Initialize.
    AddChunk(kControlsChunkID, "Complete Controls State", 0);
}

ComponentResult CEffectProcess::Initialize()
{
    // A type that is not a CEffectType leaves these fields at their defaults; the type is asked
    // with process index 0.
    if (auto* type = dynamic_cast<CEffectType*>(GetProcessType()))
    {
        ThrowOnErr(type->GetNumAudioInputs(0, &fNumAudioInputs));
        ThrowOnErr(type->GetNumAudioOutputs(0, &fNumAudioOutputs));
        fPlugInType = type->GetPlugInType();
        ThrowOnErr(type->GetStemFormats(&fStemFormats[0], &fStemFormats[1], &fStemFormats[2]));
        ThrowOnErr(type->Gestalt(kGestaltSideChain, &fSideChainInput));
    }
    fMeterManager.Initialize(this, fPlugInType == ePlugInKindRealTime);
    EffectInit();
    // Sized after EffectInit so meters added there through AddMeter are counted.
    fMeterValues.assign(size_t(fMeterCount), 0);
    fClipFlags.assign(size_t(fMeterCount), false);
    ThrowOnErr(CProcess::Initialize());
    SInt16 numControls = 0;
    ThrowOnErr(GetNumControls(&numControls));
    // E.g. 10 controls with one filtered ID give 9; IDs filtered after this point do not change
    // the count.
    fSavedControlCount = numControls - SInt32(fFilteredControlIds.size());
    return 0;
}

CPlugInView* CEffectProcess::CreateCPlugInView()
{
    return nullptr;
}

ComponentResult CEffectProcess::DoSetCursor(EventRecord*)
{
    return 0;
}

void CEffectProcess::EffectInit() {}

SInt16 CEffectProcess::HandleKeystroke(EventRecord*)
{
    return 0;
}

void CEffectProcess::ConnectSidechain()
{
    fSideChainConnected = true;
}

void CEffectProcess::DisconnectSidechain()
{
    fSideChainConnected = false;
}

SInt32 CEffectProcess::GetSideChainConnectionNum() const
{
    // Turns the 1-based side-chain input into a 0-based connection, e.g. input 2 gives 1.
    return fSideChainConnected ? fSideChainInput - 1 : kNoSideChain;
}

ComponentResult CEffectProcess::GetNumAudioInputs(SInt16* count)
{
    return Answer(count, fNumAudioInputs);
}

ComponentResult CEffectProcess::GetNumAudioOutputs(SInt16* count)
{
    return Answer(count, fNumAudioOutputs);
}

ComponentResult CEffectProcess::DoKeyCommand(EventRecord* event, Boolean* handled)
{
    ThrowOnErr(CProcess::DoKeyCommand(event, handled));
    // The subclass keystroke handler runs only when the base did not handle the key.
    if (!*handled)
        *handled = HandleKeystroke(event) != 0;
    return 0;
}

ComponentResult CEffectProcess::GetSDSBaseName(char* out)
{
    CProcessType* type = GetProcessType();
    auto* group = type != nullptr ? dynamic_cast<CEffectGroup*>(type->GetProcessGroup()) : nullptr;
    // Without an effect group the answer is an empty string.
    if (group == nullptr)
        return Answer(out, '\0');
    group->GetSDSBaseName(out);
    return 0;
}

// ---- Bypass

void CEffectProcess::DefineMasterBypassControlIndex(UInt32 index)
{
    // The index is stored even when it names no valid control. Only a valid discrete control with
    // a nonzero ID is filtered from saves.
    fMasterBypassIndex = SInt32(index);
    if (!fControls.IsValidControlIndex(fMasterBypassIndex))
        return;
    const CPluginControl* control = fControls.GetControl(fMasterBypassIndex);
    if (control->GetControlType() == kDiscreteControl && control->GetID() != 0)
        FilterControlIdOnSave(control->GetID());
}

void CEffectProcess::FilterControlIdOnSave(OSType controlID)
{
    // A set, so filtering the same ID twice counts once.
    fFilteredControlIds.insert(controlID);
}

ComponentResult CEffectProcess::GetMasterBypassControl(SInt32* index)
{
    return Answer(index, fMasterBypassIndex);
}

ComponentResult CEffectProcess::GetBypass(SInt32, Boolean* bypassed)
{
    *bypassed = false;
    // Index 0 means no master bypass, so the answer is not bypassed.
    if (fMasterBypassIndex == 0)
        return 0;
    SInt32 value = 0;
    const ComponentResult result = GetControlValue(fMasterBypassIndex, &value);
    *bypassed = value >= 0;
    return result;
}

ComponentResult CEffectProcess::SetBypass(SInt32, Boolean bypassed)
{
    if (fMasterBypassIndex == 0)
        return 0;
    // Maps the flag to the control's extreme values.
    return UpdateControlValue(fMasterBypassIndex, bypassed ? kControlValueHighest : kControlValueLowest);
}

// ---- Plug-in strings

void CEffectProcess::DefineDialogString(SInt32 id, const char* text)
{
    // Duplicate IDs are appended; GetPlugInString answers the first one defined.
    fPlugInStrings.emplace_back(id, text);
}

ComponentResult CEffectProcess::GetPlugInString(SInt32 selector, unsigned char* out)
{
    const auto found = std::find_if(fPlugInStrings.begin(), fPlugInStrings.end(),
                                    [selector](const auto& entry) { return entry.first == selector; });
    // An unknown selector leaves out untouched and still answers 0.
    if (found != fPlugInStrings.end())
        CopyPascal(out, found->second);
    return 0;
}

// ---- Meters and clip state

void CEffectProcess::AddMeter(CPlugInMeter* meter)
{
    fMeterManager.AddMeter(meter);
    // fMeterCount counts AddMeter calls and sizes the value and clip arrays in Initialize.
    ++fMeterCount;
}

void CEffectProcess::GetMetersAndClipIndicators(SInt32* values, bool* clips)
{
    fMeterManager.GetAll(values, clips, kMeterReader);
}

ComponentResult CEffectProcess::GetNumMeters(SInt32* numMeters)
{
    return Answer(numMeters, fMeterManager.GetNumMeters());
}

ComponentResult CEffectProcess::GetMeterVal(SInt32 index, SInt32* value)
{
    return Answer(value, fMeterManager.GetMeterValue(index, kMeterReader));
}

ComponentResult CEffectProcess::GetMeterOrientation(SInt32 index, char* orientation)
{
    const CPlugInMeter* meter = fMeterManager.GetMeter(index);
    return Answer(orientation, meter != nullptr ? meter->fOrientation : 0);
}

ComponentResult CEffectProcess::GetNumMetersOfType(char meterType, SInt32* count)
{
    SInt32 found = 0;
    // Meters are numbered 1 through the manager's count.
    for (SInt32 index = 1; index <= fMeterManager.GetNumMeters(); ++index)
        found += fMeterManager.GetMeter(index)->fMeterType == Byte(meterType) ? 1 : 0;
    return Answer(count, found);
}

ComponentResult CEffectProcess::GetMeterIndexByType(char meterType, SInt32 nth, SInt32* index)
{
    *index = 0;
    // nth counts from 1, e.g. types [a, b, a] with nth 2 give meter 3; no match leaves 0.
    for (SInt32 meter = 1, seen = 0; meter <= fMeterManager.GetNumMeters(); ++meter)
        if (fMeterManager.GetMeter(meter)->fMeterType == Byte(meterType) && ++seen == nth)
            return Answer(index, meter);
    return 0;
}

ComponentResult CEffectProcess::GetClipState(Boolean* clipped)
{
    // Once clipped, the state sticks until ClearClipState, and the meters are polled only while
    // not clipped.
    if (!IsClipped())
        SetClipped(fMeterManager.AnyClip(kMeterReader));
    return Answer(clipped, IsClipped());
}

ComponentResult CEffectProcess::ClearClipState()
{
    // Clears the manager, the local flags and the process's clipped state together.
    fMeterManager.Clear();
    std::fill(fClipFlags.begin(), fClipFlags.end(), false);
    SetClipped(false);
    return 0;
}

ComponentResult CEffectProcess::GetNumAuxOutputStems(SInt32* numStems)
{
    // No auxiliary output stems.
    return Answer(numStems, 0);
}

ComponentResult CEffectProcess::GetAuxOutputStemInfo(SInt32 index, SInt32* format, char* name)
{
    return CProcess::GetAuxOutputStemInfo(index, format, name);
}
