#pragma once
// The plug-in window of one process: a window of the platform's of the size the process asks
// for, its port handed to the process. Drawing goes through the routine table; clicks reach the
// plug-in as the platform delivers them.

#include <memory>
#include <string>

#include "CHostProcess.h"

class CEditorWindow;

class CEditorPort
{
public:
    enum class EKind
    {
        ePicture, // never shown: for validation and snapshots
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
    // A left click at the view's point (x, y).
    ComponentResult Click(SInt32 x, SInt32 y);
    // What the plug-in drew, as PNG; pictures only on X11.
    bool SavePicture(const std::string& path) const;
    // The pixels the plug-in left unpainted; pictures only on X11.
    size_t UnpaintedPixels() const;
    // Clicks, exposures and closing go to the plug-in and the host; false once the user closed
    // the window (or its display is gone).
    bool ServeWindowEvents();

private:
    CHostProcess& fProcess;
    Rect fViewRect{};
    bool fHasView = false;
    bool fAttached = false;
    std::unique_ptr<CEditorWindow> fWindow;
};
