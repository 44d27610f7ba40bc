// The window library's door: lv2ui_descriptor and the C functions behind it, each a cast and a call.
#include "Lv2EffectBinding.h"
#include "Lv2Ui.h"
#include "Lv2Uris.h"

#include <cstring>

namespace
{
// Turns the host's opaque handle back into the Lv2Ui that instantiate released; every entry point
// below goes through this cast.
Lv2Ui* ui(LV2UI_Handle handle)
{
    return static_cast<Lv2Ui*>(handle);
}

LV2UI_Handle instantiate(const LV2UI_Descriptor*, const char* pluginUri, const char* bundlePath,
                         LV2UI_Write_Function write, LV2UI_Controller controller, LV2UI_Widget* widget,
                         const LV2_Feature* const* features)
{
    // Null strings are rejected before strcmp would read them, and a plugin URI other than the
    // bound effect's gets no window.
    if (pluginUri == nullptr || bundlePath == nullptr || std::strcmp(pluginUri, lv2EffectBinding().uri) != 0)
        return nullptr;
    try
    {
        // release hands ownership of the window to the host, which gives it back through cleanup
        // for deletion.
        return Lv2Ui::create(bundlePath, write, controller, widget, features).release();
    }
    catch (...) // out of memory: no window rather than an exception through C
    {
        return nullptr;
    }
}

void cleanup(LV2UI_Handle handle)
{
    delete ui(handle);
}

void portEvent(LV2UI_Handle handle, uint32_t port, uint32_t size, uint32_t format, const void* buffer)
{
    ui(handle)->portEvent(port, size, format, buffer);
}

int idle(LV2UI_Handle handle)
{
    return ui(handle)->idle();
}

// Only the idle interface is offered, and the host calls idle through it; any other URI gets null.
const void* extensionData(const char* uri)
{
    static const LV2UI_Idle_Interface idleInterface{idle};
    return std::strcmp(uri, LV2_UI__idleInterface) == 0 ? &idleInterface : nullptr;
}
} // namespace

extern "C" LV2_SYMBOL_EXPORT const LV2UI_Descriptor* lv2ui_descriptor(uint32_t index)
{
    // Both statics are built once, on the first call; the descriptor keeps uri's c_str pointer, so
    // uri has to outlive it, which its static lifetime ensures.
    static const std::string uri = lv2UiUri(lv2EffectBinding());
    static const LV2UI_Descriptor descriptor{uri.c_str(), instantiate, cleanup, portEvent, extensionData};
    // Only index 0 names a UI; every other index returns null.
    return index == 0 ? &descriptor : nullptr;
}
