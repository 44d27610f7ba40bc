#pragma once
// The effect's editor in the host's plug-in window: the window that owns the host's port is the
// editor's own window, or on Windows holds the editor's child window ("Plug-In Window", class
// "TemplateLocal"). This object alone creates, opens, closes and deletes the editor, always with
// the plug-in's resource file current. Without an editor (the effect has none) every operation
// that needs it does nothing.

#include <memory>

#include "IPTAdapterUI.h"

#if defined(_WIN32)
#include <windows.h>

class CWindow;
#endif

class QVEditor;
struct ERect;

class CPTAdapterUI : public IPTAdapterUI
{
public:
    explicit CPTAdapterUI(IPTAdapterProcess* process);
    ~CPTAdapterUI() override;

    bool Init() override;
    // The editor's place in the parent window; not used where the editor fills the host's window.
    bool Open(void* parent, SInt16 x, SInt16 y) override;
    bool Close() override;
    void Idle() override;
    void Draw(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) override;
    void GetRect(SInt16* left, SInt16* top, SInt16* right, SInt16* bottom) override;
    void SetRect(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) override;
#if !defined(_WIN32)
    SInt32 MouseCommmand(SInt32 x, SInt32 y) override;
#endif
    SInt32 GetParameterIndexFromPoint(SInt32 x, SInt32 y) override;
    void SetControlHighlight(SInt32 parameter, SInt32 code) override;
    void UpdateEditor() override;

private:
    // The editor's own rectangle; null without an editor or when it gives none.
    ERect* EditorRect();
    // Deletes the editor with the plug-in's resource file current.
    void DeleteEditor();

    void* parentWindow = nullptr;
    std::unique_ptr<QVEditor> editor;
#if defined(_WIN32)
    HINSTANCE instance = nullptr;
    HWND childWindow = nullptr;
    // The toolkit's window inside the child, which the editor draws into.
    std::unique_ptr<CWindow> editorWindow;
    WNDCLASSEXA windowClass{};
    ATOM windowClassAtom = 0;
#endif
};
