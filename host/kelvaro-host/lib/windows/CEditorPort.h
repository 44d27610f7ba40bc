#pragma once
// The plug-in window of one process on Windows: a window of the system's of the size the process
// asks for, its port (the window and its origin, which the plug-in learns from DigiExt.dll)
// handed to the process. The plug-in's own child window takes its clicks; the host only draws
// through the routine table.

#include <memory>
#include <string>

#include "CHostProcess.h"
#include "CHostWindow.h"
#include "DigiExtPorts.h"

class CEditorPort
{
public:
    enum class EKind
    {
        ePicture, // hidden: for validation and snapshots
        eWindow   // shown to the user
    };

    // Asks the process for its view's rectangle; a process without a view gets a 1 x 1 window.
    explicit CEditorPort(CHostProcess& process, EKind kind = EKind::ePicture);
    ~CEditorPort();
    CEditorPort(const CEditorPort&) = delete;
    CEditorPort& operator=(const CEditorPort&) = delete;

    // Throw CHostError when the process refuses.
    void Attach();
    void Detach();
    bool HasView() const { return fHasView; }
    SInt32 Width() const { return fViewRect.right - fViewRect.left; }
    SInt32 Height() const { return fViewRect.bottom - fViewRect.top; }

    ComponentResult Draw();
    // A left click at the view's point (x, y), as the system delivers it to the window there.
    ComponentResult Click(SInt32 x, SInt32 y);
    // What the plug-in's windows show, as PNG.
    bool SavePicture(const std::string& path) const;
    // The pixels none of the plug-in's windows painted.
    size_t UnpaintedPixels() const;
    // Messages go to the windows; false once the user closed the window.
    bool ServeWindowEvents();

private:
    std::unique_ptr<GdiImage> Picture() const;

    CHostProcess& fProcess;
    Rect fViewRect{};
    bool fHasView = false;
    bool fAttached = false;
    std::unique_ptr<CHostWindow> fWindow;
    SDigiExtPort fPort{};
};
