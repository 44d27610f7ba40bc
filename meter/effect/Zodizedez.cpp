// Construction, parameters, reported constants and the factory of the meter effect.
#include "Zodizedez.h"

#include "QVString.h"

namespace
{
constexpr int32_t kBankCount = 1;
constexpr int32_t kHostMeterCount = 0; // the meters serve the effect's own window, not the host
constexpr int32_t kHostClipCount = 0;

// Mono and Link are the only on/off parameters; every other index is left to QVEffect in the
// methods below.
bool isSwitch(int32_t index)
{
    return index == kParamMono || index == kParamLink;
}
} // namespace

// The engine member is built before the body runs, so init is called only once the engine exists.
Zodizedez::Zodizedez(int32_t pluginType, int32_t channelMode)
    : QVEffect(pluginType, channelMode, kBankCount, kParamTotal, kHostMeterCount, kHostClipCount),
      engine(std::make_unique<DR>())
{
    init();
}

Zodizedez::~Zodizedez()
{
    deinit();
}

int32_t Zodizedez::getFlags()
{
    return QVEffect::getFlags() | kFlags;
}

int32_t Zodizedez::getCategories()
{
    return QVEffect::getCategories() | kCategories;
}

// Only the peak-reset code is handled here; it ignores index, data and size and reports success,
// while any other code goes to QVEffect.
bool Zodizedez::transferCustomData(int32_t code, int32_t index, void* data, int32_t size)
{
    if (code != kCustomDataResetPeaks)
        return QVEffect::transferCustomData(code, index, data, size);
    requestPeakReset();
    return true;
}

// Accepts exactly two inputs and two outputs; any other layout is refused.
bool Zodizedez::checkChannelConfig(int32_t inputs, int32_t outputs)
{
    return inputs == 2 && outputs == 2;
}

float Zodizedez::getParameterDefault(int32_t index)
{
    // Both switches default to 0, which their value string shows as Off.
    return isSwitch(index) ? 0.0f : QVEffect::getParameterDefault(index);
}

int32_t Zodizedez::getParameterStepCount(int32_t index)
{
    // Two steps, 0 and 1, so the host treats each switch as off or on.
    return isSwitch(index) ? 2 : QVEffect::getParameterStepCount(index);
}

void Zodizedez::getParameterNameString(int32_t index, char* text, int32_t maxLen)
{
    if (index == kParamMono)
        qv_strncpy(text, "Mono", maxLen, 0);
    else if (index == kParamLink)
        qv_strncpy(text, "Link", maxLen, 0);
    else
        QVEffect::getParameterNameString(index, text, maxLen);
}

bool Zodizedez::getParameterValueStringFromValue(int32_t index, char* text, int32_t maxLen, float value)
{
    if (!isSwitch(index))
        return QVEffect::getParameterValueStringFromValue(index, text, maxLen, value);
    // The value is first mapped to its step: step 0 reads Off, any other step reads On.
    qv_strncpy(text, getParameterStepFromValue(index, value) != 0 ? "On" : "Off", maxLen, 0);
    return true;
}

// Caller owns the returned effect.
QVEffect* createQVEffect(int32_t pluginType, int32_t channelMode)
{
    return new Zodizedez(pluginType, channelMode);
}
