/*
 * A test effect that records what the base class does to it and answers host queries with fixed
 * values. Every update code lands in `updates` as a readable name, and every setParameter call is
 * logged before it is passed on to QVEffect. Its three parameters take their defaults, step counts
 * and names from parallel tables indexed by parameter. Meters and clips are read from atomic
 * arrays. processFloat records each block's length and buffer pointers, then halves the input or
 * passes it through when bypassed.
 */
#include "CTestEffect.h"

#include <cstdio>
#include <cstdlib>

#include "QVString.h"

namespace
{
// Parallel tables indexed by parameter number, each holding kParameterCount entries; the accessors
// below check the index before reading any of them.
constexpr const char* kNames[CTestEffect::kParameterCount] = {"Gain\nGn", "Mode", "Amount\nAmt"};
constexpr float kDefaults[CTestEffect::kParameterCount] = {0.25f, 0.5f, 0.0f};
constexpr int32_t kSteps[CTestEffect::kParameterCount] = {1, CTestEffect::kModeSteps, 0};
constexpr int32_t kFlags = QVEffect::kEffectSidechain;

const char* NameOfUpdate(int32_t code)
{
    // The entries must follow the numeric order of the update codes, since a code is used directly
    // as the index.
    static constexpr const char* kNamesOfUpdates[] = {"init",      "deinit",    "parameter",    "touch",
                                                      "release",   "bypass",    "sidechain",    "channels",
                                                      "resetMeters", "resetClips", "resetProcessing"};
    // Any code below 0 or past kUpdateResetProcessing reads "?" instead of indexing past the
    // table.
    return code >= 0 && code <= QVEffect::kUpdateResetProcessing ? kNamesOfUpdates[code] : "?";
}

bool IsParameter(int32_t index)
{
    return index >= 0 && index < CTestEffect::kParameterCount;
}
} // namespace

CTestEffect::CTestEffect(int32_t pluginType, int32_t channelMode)
    : QVEffect(pluginType, channelMode, 1, kParameterCount, kMeterCount, kClipCount)
{
    // init runs the base initialisation, which already sends update codes into updates.
    init();
    // Clearing afterwards means a test sees only the updates caused by its own calls.
    updates.clear();
}

CTestEffect::~CTestEffect()
{
    deinit();
}

int32_t CTestEffect::getFlags()
{
    return kFlags;
}

int32_t CTestEffect::getLatency()
{
    return kLatency;
}

void CTestEffect::updateEffect(int32_t code, int32_t index)
{
    // Only these three codes carry a parameter index, so only they get it appended: parameter with
    // index 2 records "parameter 2", while bypass records just "bypass".
    const bool perParameter = code == kUpdateParameter || code == kUpdateTouch || code == kUpdateRelease;
    updates.push_back(perParameter ? std::string(NameOfUpdate(code)) + " " + std::to_string(index)
                                   : NameOfUpdate(code));
}

void CTestEffect::setParameter(int32_t index, float value, bool notify, bool spare)
{
    // This logs the value as it was asked for, before the base class stores it.
    setParameterCalls.push_back({index, value, notify});
    QVEffect::setParameter(index, value, notify, spare);
}

float CTestEffect::getParameterDefault(int32_t index)
{
    // An index outside 0..kParameterCount-1 gets 0 rather than a table read.
    return IsParameter(index) ? kDefaults[index] : 0.0f;
}

int32_t CTestEffect::getParameterFlags(int32_t index)
{
    return index == kAmount ? kParamNotAutomatable : 0;
}

int32_t CTestEffect::getParameterStepCount(int32_t index)
{
    // An index out of range reports 1 step instead of reading the table.
    return IsParameter(index) ? kSteps[index] : 1;
}

float CTestEffect::getParameterFromString(int32_t index, const char* text)
{
    // Only Gain parses its text, with atof. Any other index returns its current value, so setting
    // such a parameter from text changes nothing.
    return index == kGain ? float(std::atof(text)) : getParameter(index);
}

void CTestEffect::getParameterNameString(int32_t index, char* text, int32_t maxLen)
{
    qv_strncpy(text, IsParameter(index) ? kNames[index] : "", maxLen, 0);
}

// The mode knows how to name only the step it holds.
void CTestEffect::getParameterValueString(int32_t index, char* text, int32_t maxLen)
{
    if (index != kMode)
        return QVEffect::getParameterValueString(index, text, maxLen);
    char step[24];
    // Steps count from 0 in the effect but are shown from 1, so step 0 reads "Step 1".
    std::snprintf(step, sizeof step, "Step %d", getParameterStep(kMode) + 1);
    qv_strncpy(text, step, maxLen, 0);
}

bool CTestEffect::getParameterValueStringFromValue(int32_t index, char* text, int32_t maxLen, float value)
{
    // A false return tells the caller there is no text for this value, and the buffer is left
    // untouched.
    if (index != kGain)
        return false;
    char number[32];
    // Two decimals are kept, so 0.25 reads "0.25".
    std::snprintf(number, sizeof number, "%.2f", double(value));
    qv_strncpy(text, number, maxLen, 0);
    return true;
}

void CTestEffect::getParameterUnitString(int32_t index, char* text, int32_t maxLen)
{
    qv_strncpy(text, index == kGain ? "dB" : "", maxLen, 0);
}

float CTestEffect::getMeterLinear(int32_t index)
{
    // Relaxed loads are used: a reader only needs the latest value, not any order with other
    // memory.
    return index >= 0 && index < kMeterCount ? meterLinear[size_t(index)].load(std::memory_order_relaxed) : 0.0f;
}

int32_t CTestEffect::getMeterType(int32_t index)
{
    return index >= 0 && index < kMeterCount ? kMeterTypes[size_t(index)] : 0;
}

int32_t CTestEffect::getClip(int32_t index)
{
    return index >= 0 && index < kClipCount ? clips[size_t(index)].load(std::memory_order_relaxed) : 0;
}

void CTestEffect::processFloat(float** inputs, float** outputs, int32_t frames)
{
    // fetch_add returns the count before the increment, so the first block is 0. The count keeps
    // rising past kMaxRecordedBlocks, but lengths are stored only for the first kMaxRecordedBlocks
    // blocks.
    const int32_t block = blocksProcessed.fetch_add(1, std::memory_order_relaxed);
    if (size_t(block) < kMaxRecordedBlocks)
        blockLengths[size_t(block)].store(frames, std::memory_order_relaxed);
    // Each slot of lastInputs gets the input pointer while its index is below twice the input
    // count, and null past that.
    for (size_t input = 0; input < lastInputs.size(); ++input)
        lastInputs[input].store(input < size_t(2 * getInputCount()) ? inputs[input] : nullptr,
                                std::memory_order_relaxed);
    for (int32_t channel = 0; channel < getOutputCount(); ++channel)
    {
        lastOutputs[size_t(channel)].store(outputs[channel], std::memory_order_relaxed);
        for (int32_t frame = 0; frame < frames; ++frame)
            outputs[channel][frame] = getBypass() ? inputs[channel][frame] : inputs[channel][frame] * 0.5f;
    }
}

// Starts true. A test clears it to make createEditor give no editor.
bool CTestEffect::sGivesEditor = true;

QVEffect* createQVEffect(int32_t pluginType, int32_t channelMode)
{
    return new CTestEffect(pluginType, channelMode);
}
