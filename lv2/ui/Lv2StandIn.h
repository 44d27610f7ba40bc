// The effect the window talks to on the UI side of an LV2 host, where the real one runs elsewhere.
// It answers the window from the values the host sends (parameters and meters, through the
// effect's own read-out and display code) and hands the window's requests to its UI.
#pragma once

#include "QVEffect.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

// Where the stand-in's requests go: the UI, which writes them to the host.
class Lv2StandInOwner
{
public:
    virtual ~Lv2StandInOwner() = default;
    // kCallbackSetParameter, kCallbackBeginEdit or kCallbackEndEdit from the window.
    virtual void parameterEdit(int32_t code, int32_t parameter, float value) = 0;
    virtual void resetRequest() = 0;
};

class Lv2StandIn
{
public:
    virtual ~Lv2StandIn() = default;
    virtual QVEffect& effect() = 0;
    virtual void showParameter(int32_t parameter, float value) = 0;
    virtual void showMeter(int32_t meter, float linearValue) = 0;
};

// Made by the effect library's binding from its own effect class.
std::unique_ptr<Lv2StandIn> createLv2StandIn(Lv2StandInOwner& owner);

// The stand-in for an effect class: the class's description, read-outs and editor, with its
// meters taken from the host and its reports sent to the owner.
template <class Effect>
class CPortEffect final : public Effect, public Lv2StandIn
{
public:
    static constexpr int32_t kMeterSlots = 256;

    CPortEffect(Lv2StandInOwner& owner, int32_t resetRequestCode)
        : Effect(QVEffect::kPluginTypeQuery, QVEffect::kChannelModeStereo), owner(owner),
          resetRequestCode(resetRequestCode)
    {
    }

    QVEffect& effect() override { return *this; }

    void showParameter(int32_t parameter, float value) override { Effect::setParameter(parameter, value, false, false); }

    void showMeter(int32_t meter, float linearValue) override
    {
        if (meter >= 0 && meter < kMeterSlots)
            meters[size_t(meter)] = linearValue;
    }

    float getMeterLinear(int32_t meter) override
    {
        return meter >= 0 && meter < kMeterSlots ? meters[size_t(meter)] : Effect::getMeterLinear(meter);
    }

    bool transferCustomData(int32_t code, int32_t, void*, int32_t) override
    {
        if (code != resetRequestCode)
            return false;
        owner.resetRequest();
        return true;
    }

    // The host does not echo a UI's own writes, so the stand-in shows an edit as the host will apply it.
    bool sendCallback(int32_t code, int32_t index, float value, void*, int32_t) override
    {
        switch (code)
        {
        case QVEffect::kCallbackSetParameter:
            owner.parameterEdit(code, index, value);
            showParameter(index, value);
            return true;
        case QVEffect::kCallbackBeginEdit:
        case QVEffect::kCallbackEndEdit: owner.parameterEdit(code, index, value); return true;
        default: return false;
        }
    }

private:
    Lv2StandInOwner& owner;
    const int32_t resetRequestCode;
    std::array<float, kMeterSlots> meters{};
};
