// The plug-in library's door: lv2_descriptor and the C functions behind it, each a cast and a call.
#include "Lv2EffectBinding.h"
#include "Lv2Plugin.h"

#include <lv2/state/state.h>

#include <cstring>

namespace
{
Lv2Plugin* plugin(LV2_Handle instance)
{
    return static_cast<Lv2Plugin*>(instance);
}

// The instance's ownership passes to the host as a raw pointer and comes back in cleanup.
LV2_Handle instantiate(const LV2_Descriptor*, double sampleRate, const char*, const LV2_Feature* const* features)
{
    try
    {
        // A null from create, such as for a bad rate or bound, reaches the host as no instance.
        return Lv2Plugin::create(sampleRate, features).release();
    }
    catch (...) // out of memory: the host gets no instance rather than an exception through C
    {
        return nullptr;
    }
}

void connectPort(LV2_Handle instance, uint32_t port, void* data)
{
    // The handle must be one returned by instantiate; each wrapper casts it without checking.
    plugin(instance)->connectPort(port, data);
}

void activate(LV2_Handle instance)
{
    plugin(instance)->activate();
}

void run(LV2_Handle instance, uint32_t frames)
{
    plugin(instance)->run(frames);
}

// Nothing is undone here; the next activate resets the effect's processing again.
void deactivate(LV2_Handle)
{
}

void cleanup(LV2_Handle instance)
{
    // Deletes what instantiate released.
    delete plugin(instance);
}

// The flags and features arguments are not passed on; Lv2Plugin::save needs only the store
// callback and its handle.
LV2_State_Status save(LV2_Handle instance, LV2_State_Store_Function store, LV2_State_Handle handle, uint32_t,
                      const LV2_Feature* const*)
{
    return plugin(instance)->save(store, handle);
}

LV2_State_Status restore(LV2_Handle instance, LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle,
                         uint32_t, const LV2_Feature* const*)
{
    return plugin(instance)->restore(retrieve, handle);
}

const void* extensionData(const char* uri)
{
    // The interface is static, so the returned pointer stays valid as long as the library is
    // loaded. Only the state interface is offered; any other URI gets null.
    static const LV2_State_Interface state{save, restore};
    return std::strcmp(uri, LV2_STATE__interface) == 0 ? &state : nullptr;
}
} // namespace

extern "C" LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor(uint32_t index)
{
    // One descriptor is built on the first call, with its URI taken from the binding. Any index
    // other than 0 returns null, which ends the host's enumeration.
    static const LV2_Descriptor descriptor{lv2EffectBinding().uri, instantiate, connectPort, activate, run,
                                           deactivate, cleanup, extensionData};
    return index == 0 ? &descriptor : nullptr;
}
