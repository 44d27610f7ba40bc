/*
 * Implements the test host. The constructor loads the built plug-in and window libraries from the
 * bundle and takes the first descriptor. features() rebuilds the feature array for each Lv2Offer.
 * Lv2TestInstance instantiates through that descriptor, with one buffer per port laid out by the
 * same Lv2PortLayout the bundle's descriptions are generated from. A test makes an instance, calls
 * connectAll (or connect for single ports), then activate and run, and reads controls and meters
 * straight from the buffers.
 */
#include "Lv2TestHost.h"

#include "Lv2EffectBinding.h"
#include "QVEffect.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>

#include <dlfcn.h>

#include <stdexcept>

Lv2TestHost::Lv2TestHost()
    : description(createQVEffect(QVEffect::kPluginTypeQuery, QVEffect::kChannelModeStereo)),
      portLayout(std::make_unique<Lv2PortLayout>(*description, lv2EffectBinding()))
{
    module = dlopen(KELVARO_LV2_BUNDLE "/kelvaro.so", RTLD_NOW | RTLD_LOCAL);
    // A missing plug-in library throws with dlerror's message, but a missing entry point only
    // leaves plugin null.
    if (!module)
        throw std::runtime_error(dlerror());
    auto entry = reinterpret_cast<LV2_Descriptor_Function>(dlsym(module, "lv2_descriptor"));
    // Index 0 asks the library for its first descriptor.
    plugin = entry ? entry(0) : nullptr;
    // The window library is optional: if it fails to load, uiLibrary() returns null and nothing is
    // thrown.
    uiModule = dlopen(KELVARO_LV2_BUNDLE "/kelvaro_ui.so", RTLD_NOW | RTLD_LOCAL);
}

Lv2TestHost::~Lv2TestHost()
{
    if (uiModule)
        dlclose(uiModule);
    if (module)
        dlclose(module);
}

const LV2_Feature* const* Lv2TestHost::features(const Lv2Offer& offer)
{
    // All three lists are rebuilt on each call, so pointers from the previous call's array no
    // longer hold.
    options.clear();
    offered.clear();
    offeredList.clear();
    if (offer.maxBlockLength)
    {
        maxBlockValue = *offer.maxBlockLength;
        wrongTypeValue = *offer.maxBlockLength;
        // Either announced as an Int carrying the 32-bit value, or, for the wrong-type case, as a
        // Long carrying a 64-bit copy of the same number.
        options.push_back(offer.maxBlockLengthAsInt
                              ? LV2_Options_Option{LV2_OPTIONS_INSTANCE, 0, map(LV2_BUF_SIZE__maxBlockLength),
                                                   sizeof maxBlockValue, map(LV2_ATOM__Int), &maxBlockValue}
                              : LV2_Options_Option{LV2_OPTIONS_INSTANCE, 0, map(LV2_BUF_SIZE__maxBlockLength),
                                                   sizeof wrongTypeValue, map(LV2_ATOM__Long), &wrongTypeValue});
    }
    // The all-zero option ends the list.
    options.push_back(LV2_Options_Option{LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr});
    if (offer.map)
        offered.push_back({LV2_URID__map, uris.mapFeature()});
    if (offer.boundedBlockLength)
        offered.push_back({LV2_BUF_SIZE__boundedBlockLength, nullptr});
    offered.push_back({LV2_OPTIONS__options, options.data()});
    // Addresses are taken only once offered has stopped growing, because a push_back can move its
    // elements.
    for (const LV2_Feature& feature : offered)
        offeredList.push_back(&feature);
    offeredList.push_back(nullptr);
    return offeredList.data();
}

Lv2TestInstance::Lv2TestInstance(Lv2TestHost& host, double sampleRate, const Lv2Offer& offer, uint32_t maxFrames)
    : host(host), buffers(host.layout().ports().size())
{
    handle = host.descriptor()->instantiate(host.descriptor(), sampleRate, KELVARO_LV2_BUNDLE "/",
                                            host.features(offer));
    // Ports are numbered by their position in the layout. Audio ports get maxFrames silent
    // samples, and every other port gets one float holding its default.
    for (size_t p = 0; p < buffers.size(); ++p)
    {
        const Lv2Port& port = host.layout().ports()[p];
        buffers[p].assign(port.isAudio() ? maxFrames : 1, port.isAudio() ? 0.0f : port.defaultValue);
    }
}

Lv2TestInstance::~Lv2TestInstance()
{
    if (handle)
        host.descriptor()->cleanup(handle);
}

void Lv2TestInstance::connectAll()
{
    // Must come before run, so that the plug-in reads and writes these buffers.
    for (uint32_t p = 0; p < buffers.size(); ++p)
        connect(p, buffers[p].data());
}

void Lv2TestInstance::connect(uint32_t port, void* data)
{
    host.descriptor()->connect_port(handle, port, data);
}

void Lv2TestInstance::activate()
{
    host.descriptor()->activate(handle);
}

void Lv2TestInstance::run(uint32_t frames)
{
    host.descriptor()->run(handle, frames);
}

float Lv2TestInstance::meter(int32_t meterIndex)
{
    const auto& ports = host.layout().ports();
    // Returns what the plug-in last wrote to the meter port with this effect index, and throws if
    // no meter port has it.
    for (uint32_t p = 0; p < ports.size(); ++p)
        if (ports[p].role == Lv2Port::Role::meter && ports[p].effectIndex == meterIndex)
            return buffers[p][0];
    throw std::out_of_range("no such meter port");
}

const LV2_State_Interface* Lv2TestInstance::state() const
{
    // The result is null when the plug-in offers no state interface.
    return static_cast<const LV2_State_Interface*>(host.descriptor()->extension_data(LV2_STATE__interface));
}
