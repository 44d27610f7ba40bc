// The plug-in's window in an LV2 host: the effect's own editor, opened in an X11 window placed in
// the parent the host gives, fed with the host's port events and writing the user's edits back.
#pragma once

#include "Lv2PortLayout.h"
#include "Lv2StandIn.h"

#include <lv2/ui/ui.h>

#include <memory>
#include <string>

class CXcbWindow;
class QVEditor;
struct Lv2EffectBinding;

class Lv2Ui final : public Lv2StandInOwner
{
public:
    // Null without a parent window that exists, an X display or an editor: the host then shows no
    // window.
    static std::unique_ptr<Lv2Ui> create(const std::string& bundlePath, LV2UI_Write_Function write,
                                         LV2UI_Controller controller, LV2UI_Widget* widget,
                                         const LV2_Feature* const* features);
    ~Lv2Ui() override;

    void portEvent(uint32_t port, uint32_t size, uint32_t format, const void* buffer);
    // The window's events and the editor's refresh; 0 while the window is there.
    int idle();

    void parameterEdit(int32_t code, int32_t parameter, float value) override;
    void resetRequest() override;

private:
    Lv2Ui(LV2UI_Write_Function write, LV2UI_Controller controller, const LV2UI_Touch* touch);
    bool open(const std::string& bundlePath, uintptr_t parent);
    void write(uint32_t port, float value);

    LV2UI_Write_Function writeFunction;
    LV2UI_Controller controller;
    const LV2UI_Touch* touch;
    const Lv2EffectBinding& binding;
    std::unique_ptr<Lv2StandIn> standIn;
    std::unique_ptr<Lv2PortLayout> layout;
    std::unique_ptr<CXcbWindow> window;
    std::unique_ptr<QVEditor> editor;
    float resetValue = 0; // the window reports Reset pressed and released: 1, then 0
};
