// The editor host where the editor opens straight in the window that owns the host's port, and
// takes the host's clicks through the adapter view.
#include "CPTAdapterUI.h"

#include "CPlugInResourceScope.h"
#include "QVEditor.h"

CPTAdapterUI::~CPTAdapterUI()
{
    DeleteEditor();
}

bool CPTAdapterUI::Init()
{
    return true;
}

// A port without a window leaves the editor closed: there is nothing to draw into.
bool CPTAdapterUI::Open(void* parent, SInt16, SInt16)
{
    parentWindow = parent;
    if (editor && parent != nullptr)
    {
        const CPlugInResourceScope resources(*Process());
        editor->open(parent);
    }
    return true;
}

// The host calls this again when the port goes away; the editor's close is harmless when closed.
bool CPTAdapterUI::Close()
{
    if (editor && parentWindow != nullptr)
    {
        const CPlugInResourceScope resources(*Process());
        editor->close();
    }
    return false;
}

SInt32 CPTAdapterUI::MouseCommmand(SInt32 x, SInt32 y)
{
    if (editor)
        editor->mouse(x, y);
    return 0;
}
