/*
 * Runs one LV2 instance around a QVEffect. create checks the sample rate and the block bound, then
 * builds a stereo real-time effect whose piece length is the announced bound, or 4096 when none is
 * announced. connectPort files each host buffer by its role in the layout. run requires every
 * audio, parameter and reset pointer. It applies changed controls and a reset edge, processes the
 * block in pieces of at most chunkLength frames, and then writes meter values to any connected
 * meter outputs.
 */
#include "Lv2Plugin.h"

#include "Lv2EffectBinding.h"
#include "Lv2Uris.h"
#include "QVEffect.h"

#include <lv2/atom/atom.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr double kHighestSampleRate = 10'000'000.0;
// The effect's piece length when the host announces no bound.
constexpr uint32_t kUnboundedChunk = 4096;
constexpr int32_t kStereo = 2;

bool isUsableSampleRate(double rate)
{
    // isfinite rejects NaN and infinities, so 0, -44100 and NaN all fail, as does any rate above
    // the ceiling.
    return std::isfinite(rate) && rate > 0.0 && rate <= kHighestSampleRate;
}
} // namespace

std::unique_ptr<Lv2Plugin> Lv2Plugin::create(double sampleRate, const LV2_Feature* const* features)
{
    const Lv2HostFeatures host = Lv2HostFeatures::read(features);
    if (!isUsableSampleRate(sampleRate) || host.blockBound == Lv2HostFeatures::BlockBound::missing)
        return nullptr;
    std::unique_ptr<QVEffect> effect(createQVEffect(QVEffect::kPluginTypeRealTime, QVEffect::kChannelModeStereo));
    if (!effect)
        return nullptr;
    // With an announced bound of 512 the effect gets 512. With no bound it gets 4096, and run
    // splits longer blocks into pieces.
    const uint32_t chunk = host.blockBound == Lv2HostFeatures::BlockBound::announced ? host.maxBlockLength
                                                                                      : kUnboundedChunk;
    effect->setSampleRateBlockSize(float(sampleRate), int32_t(chunk));
    if (!effect->setChannelConfig(kStereo, kStereo))
        return nullptr;
    return std::unique_ptr<Lv2Plugin>(new Lv2Plugin(std::move(effect), lv2EffectBinding(), host));
}

// Members initialise in declaration order, so this->effect is set before layout and chunkLength
// read it. chunkLength takes the block size the effect reports back, not the chunk that create
// asked for.
Lv2Plugin::Lv2Plugin(std::unique_ptr<QVEffect> effect, const Lv2EffectBinding& binding, const Lv2HostFeatures& host)
    : effect(std::move(effect)), binding(binding), layout(*this->effect, binding), host(host),
      chunkLength(uint32_t(this->effect->getBlockSize())),
      parameterInputs(size_t(layout.parameterCount()), nullptr),
      lastParameterInputs(size_t(layout.parameterCount()), std::numeric_limits<float>::quiet_NaN()),
      meterOutputs(size_t(layout.meterCount()), nullptr)
{
    // Without a map, stateKey stays 0, and save and restore then answer LV2_STATE_ERR_NO_FEATURE.
    if (host.map != nullptr)
    {
        stateKey = host.map->map(host.map->handle, lv2StateKeyUri(binding).c_str());
        chunkType = host.map->map(host.map->handle, LV2_ATOM__Chunk);
    }
}

Lv2Plugin::~Lv2Plugin() = default;

void Lv2Plugin::connectPort(uint32_t index, void* data)
{
    const Lv2Port* port = layout.port(index);
    if (port == nullptr)
        return;
    switch (port->role)
    {
    case Lv2Port::Role::audioInput:
    // Audio port indices 0 to 3 are the slots of the audio array.
    case Lv2Port::Role::audioOutput: audio[index] = static_cast<float*>(data); break;
    case Lv2Port::Role::parameter: parameterInputs[size_t(port->effectIndex)] = static_cast<const float*>(data); break;
    case Lv2Port::Role::reset: resetInput = static_cast<const float*>(data); break;
    // Meter ports follow reset, so subtracting firstMeterPort gives the 0-based meter slot.
    case Lv2Port::Role::meter: meterOutputs[index - layout.firstMeterPort()] = static_cast<float*>(data); break;
    }
}

void Lv2Plugin::activate()
{
    effect->resetProcessing();
}

void Lv2Plugin::run(uint32_t frames)
{
    if (!portsConnected())
        return;
    // A block longer than the promised bound is dropped whole rather than processed, so the
    // outputs keep their old contents.
    if (host.blockBound == Lv2HostFeatures::BlockBound::announced && frames > host.maxBlockLength)
        return;
    applyControls();
    // 10000 frames with a chunkLength of 4096 are processed as 4096, 4096 and 1808.
    for (uint32_t offset = 0; offset < frames; offset += chunkLength)
        process(offset, std::min(chunkLength, frames - offset));
    publishMeters();
}

bool Lv2Plugin::portsConnected() const
{
    // Meter outputs are not required; publishMeters skips the null ones.
    return std::ranges::none_of(audio, [](const float* p) { return p == nullptr; }) &&
           std::ranges::none_of(parameterInputs, [](const float* p) { return p == nullptr; }) &&
           resetInput != nullptr;
}

// A control is applied when its port changes, so that a restored state holds until the host
// moves the control.
void Lv2Plugin::applyControls()
{
    for (size_t p = 0; p < parameterInputs.size(); ++p)
    {
        const float value = *parameterInputs[p];
        // NaN or infinite port values are skipped, and an unchanged value is not sent again. The
        // NaN starting values never compare equal, so the first finite value of each port is
        // always applied.
        if (!std::isfinite(value) || value == lastParameterInputs[p])
            continue;
        lastParameterInputs[p] = value;
        effect->setParameter(int32_t(p), value, false, false);
    }
    const float reset = *resetInput;
    // Reset fires only on a rising edge: the port values 0, 1, 1, 0, 1 send two requests.
    if (reset > 0.0f && !(lastResetInput > 0.0f))
        effect->transferCustomData(binding.resetRequest, 0, nullptr, 0);
    lastResetInput = reset;
}

// The effect works in place on the outputs: an LV2 input buffer is the host's, and the effect may
// rewrite its inputs (the mono sum).
void Lv2Plugin::process(uint32_t offset, uint32_t frames)
{
    float* channels[kStereo];
    for (uint32_t c = 0; c < kStereo; ++c)
    {
        // When the host gives separate buffers, the input is copied into the output first. memmove
        // copes with overlap, and identical pointers skip the copy.
        const float* in = audio[Lv2PortLayout::kAudioInputLeft + c] + offset;
        channels[c] = audio[Lv2PortLayout::kAudioOutputLeft + c] + offset;
        if (in != channels[c])
            std::memmove(channels[c], in, frames * sizeof(float));
    }
    // processFloat runs only when checkProcessFloat accepts the buffers and length; otherwise the
    // output holds the copied input.
    if (effect->checkProcessFloat(channels, channels, int32_t(frames)))
        effect->processFloat(channels, channels, int32_t(frames));
}

void Lv2Plugin::publishMeters()
{
    for (size_t m = 0; m < meterOutputs.size(); ++m)
        if (meterOutputs[m] != nullptr)
            *meterOutputs[m] = effect->getMeterLinear(binding.meters[m].meter);
}
