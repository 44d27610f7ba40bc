/*
 * Holds the editor-host calls shared by all platforms. The constructor creates the effect's editor
 * while the plug-in's resources are current, then runs Init. Each later call first checks for an
 * editor, so an effect without one draws nothing, gives no rectangle and reports -1 for any point.
 * Rectangles come in as left, top, right, bottom and are reordered into ERect's top, left, bottom,
 * right.
 */
#include "CPTAdapterUI.h"

#include "CPlugInResourceScope.h"
#include "CWindow.h"
#include "ERect.h"
#include "ModuleInstance.h"
#include "PTAdapterUIFactory.h"
#include "QVEditor.h"
#include "QVEffect.h"

IPTAdapterUI* CreateCPTAdapterUI(void* process)
{
    return new CPTAdapterUI(static_cast<IPTAdapterProcess*>(process));
}

// Init does nothing where the editor lives in the host's own window.
CPTAdapterUI::CPTAdapterUI(IPTAdapterProcess* process) : IPTAdapterUI(process)
{
    // The module instance is set before the editor is created, so that creation can find the
    // plug-in's resources.
    setModuleInstance(process->ProcessGetModuleHandle());
    {
        const CPlugInResourceScope resources(*process);
        // createEditor may return null, which leaves editor empty.
        editor.reset(process->GetQVEffect()->createEditor());
    }
    Init();
}

void CPTAdapterUI::DeleteEditor()
{
    const CPlugInResourceScope resources(*Process());
    editor.reset();
}

void CPTAdapterUI::Idle()
{
    if (editor)
        editor->idle();
}

void CPTAdapterUI::Draw(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom)
{
    if (!editor)
        return;
    ERect area{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)};
    editor->draw(&area);
}

ERect* CPTAdapterUI::EditorRect()
{
    ERect* rect = nullptr;
    // When getRect returns false, the result is null even if rect was written.
    return editor && editor->getRect(&rect) ? rect : nullptr;
}

void CPTAdapterUI::GetRect(SInt16* left, SInt16* top, SInt16* right, SInt16* bottom)
{
    const ERect* rect = EditorRect();
    // With no rectangle the four outputs keep whatever the caller put in them.
    if (rect == nullptr)
        return;
    *left = rect->left;
    *top = rect->top;
    *right = rect->right;
    *bottom = rect->bottom;
}

void CPTAdapterUI::SetRect(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom)
{
    // This writes into the editor's own rectangle, so later GetRect calls see the new values.
    if (ERect* rect = EditorRect())
        *rect = ERect{top, left, bottom, right};
}

SInt32 CPTAdapterUI::GetParameterIndexFromPoint(SInt32 x, SInt32 y)
{
    return editor ? editor->getParameterIndexFromPoint(x, y) : -1;
}

void CPTAdapterUI::SetControlHighlight(SInt32 parameter, SInt32 code)
{
    if (editor)
        editor->setControlHighlight(parameter, code);
}

void CPTAdapterUI::UpdateEditor()
{
    if (editor)
        editor->updateEditor();
}
