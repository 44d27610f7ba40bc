// Bypass, latency, side chain, meters and clip lights, answered from the effect.

#include "AdapterValues.h"
#include "CPTAdapterProcess.h"
#include "QVEffect.h"

namespace
{
constexpr SInt32 kVerticalMeterType = 3;
} // namespace

// ---- Bypass, latency, side chain

ComponentResult CPTAdapterProcess::GetBypass(SInt32, Boolean* bypassed)
{
    // With no master bypass the call succeeds but leaves bypassed unwritten.
    if (masterBypassIndex == 0)
        return 0;
    SInt32 value = 0;
    // kBypassOffValue is negative, so it reads as not bypassed.
    const ComponentResult result = GetControlValue(masterBypassIndex, &value);
    *bypassed = IsBypassOnValue(value) ? 1 : 0;
    return result;
}

ComponentResult CPTAdapterProcess::SetBypass(SInt32, Boolean bypassed)
{
    if (masterBypassIndex == 0)
        return 0;
    // Goes through the virtual UpdateControlValue, so a subclass's handling of control updates
    // also applies to the bypass.
    return UpdateControlValue(masterBypassIndex, bypassed != 0 ? kBypassOnValue : kBypassOffValue);
}

ComponentResult CPTAdapterProcess::GetDelaySamplesLong(SInt32* samples)
{
    *samples = effect->getLatency();
    return 0;
}

void CPTAdapterProcess::ConnectSidechain()
{
    effect->setSidechain(true);
    CEffectProcess::ConnectSidechain();
}

void CPTAdapterProcess::DisconnectSidechain()
{
    effect->setSidechain(false);
    CEffectProcess::DisconnectSidechain();
}

// ---- Clip lights

ComponentResult CPTAdapterProcess::GetClipState(Boolean* clipped)
{
    // Meters are refreshed first so the clip flags are current.
    UpdateMetersFromDSPorRTAS();
    *clipped = 0;
    // Stops at the first clipped channel; with no clip channels the answer is 0.
    for (SInt32 clip = 0; clip < effect->getClipCount() && *clipped == 0; ++clip)
        *clipped = effect->getClip(clip) != 0 ? 1 : 0;
    return 0;
}

ComponentResult CPTAdapterProcess::ClearClipState()
{
    effect->resetClips();
    return 0;
}

// ---- Meters

bool CPTAdapterProcess::IsMeter(SInt32 index) const
{
    // Host meter indexes run from 1, so host meter 1 is the effect's meter 0.
    return index >= 1 && index <= effect->getMeterCount();
}

ComponentResult CPTAdapterProcess::GetNumMeters(SInt32* numMeters)
{
    *numMeters = effect->getMeterCount();
    return 0;
}

ComponentResult CPTAdapterProcess::GetMeterVal(SInt32 index, SInt32* value)
{
    *value = IsMeter(index) ? SInt32(ToHostMeterValue(effect->getMeterLinear(index - 1))) : 0;
    return 0;
}

ComponentResult CPTAdapterProcess::GetMeterOrientation(SInt32 index, char* orientation)
{
    *orientation = IsMeter(index) && effect->getMeterType(index - 1) == kVerticalMeterType ? 1 : 0;
    return 0;
}

ComponentResult CPTAdapterProcess::GetNumMetersOfType(char meterType, SInt32* count)
{
    *count = 0;
    const std::optional<SInt32> effectType = EffectMeterTypeOf(meterType);
    // A host type with no effect type counts no meters.
    if (!effectType)
        return 0;
    for (SInt32 meter = 0; meter < effect->getMeterCount(); ++meter)
        *count += effect->getMeterType(meter) == *effectType ? 1 : 0;
    return 0;
}

ComponentResult CPTAdapterProcess::GetMeterIndexByType(char meterType, SInt32 nth, SInt32* index)
{
    *index = 0;
    const std::optional<SInt32> effectType = EffectMeterTypeOf(meterType);
    if (!effectType)
        return 0;
    // nth counts from 1; an nth of 0 or beyond the meters of that type leaves index 0. With effect
    // types 2, 3, 2, the second of type 2 is meter 2, reported as 3.
    for (SInt32 meter = 0, seen = 0; meter < effect->getMeterCount(); ++meter)
        if (effect->getMeterType(meter) == *effectType && ++seen == nth)
        {
            *index = meter + 1;
            return 0;
        }
    return 0;
}
