#pragma once
// The plug-in window on X11: a toolkit window, offscreen for pictures or an X11 window shown to
// the user, and the port handed to the process.

#include <xcb/xproto.h>

#include <memory>

#include "HostRecords.h"
#include "SHostGrafPort.h"

class COffscreenWindow;
class CXcbWindow;
class CWindow;

class CEditorWindow
{
public:
    // Throws std::runtime_error when shown and there is no X11 display.
    CEditorWindow(SInt32 width, SInt32 height, bool shown);
    ~CEditorWindow();

    GrafPtr Port() { return reinterpret_cast<GrafPtr>(&fPort); }
    // Pictures only.
    COffscreenWindow* Offscreen() const { return fOffscreen; }
    // Shown windows only.
    CXcbWindow* X11() const { return fX11; }
    xcb_atom_t DeleteWindowAtom() const { return fDeleteWindow; }

private:
    std::unique_ptr<CWindow> fWindow;
    COffscreenWindow* fOffscreen = nullptr;
    CXcbWindow* fX11 = nullptr;
    xcb_atom_t fDeleteWindow = XCB_ATOM_NONE;
    SHostGrafPort fPort{};
};
