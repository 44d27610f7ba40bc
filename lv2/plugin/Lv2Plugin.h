// One LV2 instance of the effect that createQVEffect provides: the host's ports mapped onto the
// effect's audio, parameters, reset request and meters, and its state blob kept by the host.
// run() allocates nothing and takes no lock.
#pragma once

#include "Lv2HostFeatures.h"
#include "Lv2PortLayout.h"

#include <lv2/state/state.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QVEffect;
struct Lv2EffectBinding;

class Lv2Plugin
{
public:
    // Null when the host's offer cannot be worked with: a sample rate that is not a positive
    // number, blocks said to be bounded without a usable bound, an effect that refuses stereo.
    static std::unique_ptr<Lv2Plugin> create(double sampleRate, const LV2_Feature* const* features);
    ~Lv2Plugin();

    void connectPort(uint32_t port, void* data);
    void activate();
    // Frames beyond the announced bound, or a port left unconnected, leave every output as it was.
    void run(uint32_t frames);

    LV2_State_Status save(LV2_State_Store_Function store, LV2_State_Handle handle);
    // A state that is not this effect's own blob (another key's type, another size, a value
    // outside 0..1) is ignored.
    LV2_State_Status restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle);

private:
    Lv2Plugin(std::unique_ptr<QVEffect> effect, const Lv2EffectBinding& binding, const Lv2HostFeatures& host);

    bool portsConnected() const;
    void applyControls();
    void process(uint32_t offset, uint32_t frames);
    void publishMeters();
    bool isOwnStateBlob(const void* blob, size_t size) const;

    std::unique_ptr<QVEffect> effect;
    const Lv2EffectBinding& binding;
    Lv2PortLayout layout;
    Lv2HostFeatures host;
    uint32_t chunkLength; // the longest piece handed to the effect at once
    LV2_URID stateKey = 0;
    LV2_URID chunkType = 0;

    // ---- Ports, as the host connects them ----
    std::array<float*, Lv2PortLayout::kAudioPortCount> audio{};
    std::vector<const float*> parameterInputs;
    std::vector<float> lastParameterInputs; // NaN until the first run, so the first applies them all
    const float* resetInput = nullptr;
    float lastResetInput = 0;
    std::vector<float*> meterOutputs;
};
