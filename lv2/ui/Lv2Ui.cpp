#include "Lv2Ui.h"

#include "CBitmap.h"
#include "CSystem.h"
#include "CXcbWindow.h"
#include "ERect.h"
#include "Lv2EffectBinding.h"
#include "QVEditor.h"

#include <cstring>

namespace
{
const void* featureData(const LV2_Feature* const* features, const char* uri)
{
    // Walks the null-terminated feature array, giving null for a missing array or a missing
    // feature.
    for (; features != nullptr && *features != nullptr; ++features)
        if (std::strcmp((*features)->URI, uri) == 0)
            return (*features)->data;
    return nullptr;
}
} // namespace

std::unique_ptr<Lv2Ui> Lv2Ui::create(const std::string& bundlePath, LV2UI_Write_Function write,
                                     LV2UI_Controller controller, LV2UI_Widget* widget,
                                     const LV2_Feature* const* features)
{
    const auto parent = reinterpret_cast<uintptr_t>(featureData(features, LV2_UI__parent));
    // ui:parent carries the X window ID, and zero means it was not offered.
    if (parent == 0 || write == nullptr || widget == nullptr)
        return nullptr;
    std::unique_ptr<Lv2Ui> ui(
        new Lv2Ui(write, controller, static_cast<const LV2UI_Touch*>(featureData(features, LV2_UI__touch))));
    // On failure the unique_ptr deletes the half-made UI.
    if (!ui->open(bundlePath, parent))
        return nullptr;
    *widget = reinterpret_cast<LV2UI_Widget>(uintptr_t(ui->window->getWindowId()));
    // Resize is optional: when offered, the host is told the editor's size.
    if (const auto* resize = static_cast<const LV2UI_Resize*>(featureData(features, LV2_UI__resize)))
        resize->ui_resize(resize->handle, ui->window->getWidth(), ui->window->getHeight());
    return ui;
}

Lv2Ui::Lv2Ui(LV2UI_Write_Function write, LV2UI_Controller controller, const LV2UI_Touch* touch)
    : writeFunction(write), controller(controller), touch(touch), binding(lv2EffectBinding())
{
}

// The editor's bitmaps travel in the bundle; the window is made inside the host's parent.
bool Lv2Ui::open(const std::string& bundlePath, uintptr_t parent)
{
    // Both "/x/bundle" and "/x/bundle/" lead to "/x/bundle/bitmaps".
    const bool separated = !bundlePath.empty() && bundlePath.back() == '/';
    CBitmap::setResourceFolder(bundlePath + (separated ? "" : "/") + "bitmaps");
    // The resource folder is set first, so that the editor made below loads its bitmaps from the
    // bundle.
    standIn = createLv2StandIn(*this);
    layout = std::make_unique<Lv2PortLayout>(standIn->effect(), binding);
    editor.reset(standIn->effect().createEditor());
    ERect* rect = nullptr;
    // The editor's rectangle gives the window's size, and without it no window is made.
    if (!editor || !editor->getRect(&rect) || rect == nullptr)
        return false;
    window = std::make_unique<CXcbWindow>(nullptr, rect->right - rect->left, rect->bottom - rect->top,
                                          binding.name, xcb_window_t(parent));
    return window->isOpen() && editor->open(window.get());
}

Lv2Ui::~Lv2Ui()
{
    // Closed while the window still exists: members are destroyed in reverse order, so editor goes
    // before window, layout and standIn.
    if (editor && editor->isOpen())
        editor->close();
}

void Lv2Ui::portEvent(uint32_t index, uint32_t size, uint32_t format, const void* buffer)
{
    const Lv2Port* port = layout->port(index);
    // Only single floats in format 0 are taken, and events for unknown port indices are ignored.
    if (port == nullptr || format != 0 || size != sizeof(float) || buffer == nullptr)
        return;
    float value = 0;
    // Copied rather than dereferenced, so the host's buffer needs no float alignment.
    std::memcpy(&value, buffer, sizeof value);
    // Audio and reset ports are ignored.
    if (port->role == Lv2Port::Role::parameter)
        standIn->showParameter(port->effectIndex, value);
    else if (port->role == Lv2Port::Role::meter)
        standIn->showMeter(port->effectIndex, value);
}

int Lv2Ui::idle()
{
    // X events are handled before the editor refreshes.
    window->getSystem().processEvents();
    editor->idle();
    return 0;
}

void Lv2Ui::parameterEdit(int32_t code, int32_t parameter, float value)
{
    // Indices outside the layout's parameters are ignored.
    if (parameter < 0 || parameter >= layout->parameterCount())
        return;
    const uint32_t port = layout->parameterPort(parameter);
    if (code == QVEffect::kCallbackSetParameter)
        write(port, value);
    else if (touch != nullptr)
        touch->touch(touch->handle, port, code == QVEffect::kCallbackBeginEdit);
}

void Lv2Ui::resetRequest()
{
    // Each call writes the opposite of the last value, starting from 0, so a press writes 1 and
    // the following release writes 0.
    resetValue = resetValue > 0 ? 0.0f : 1.0f;
    write(layout->resetPort(), resetValue);
}

void Lv2Ui::write(uint32_t port, float value)
{
    // Format 0 with a float's size is the float protocol that portEvent accepts.
    writeFunction(controller, port, sizeof value, 0, &value);
}
