#pragma once
// The plug-in window on Windows: a window of the system's, hidden for pictures, and the port
// handed to the process (the window and its origin, which the plug-in learns from DigiExt.dll).
// The plug-in's own child window takes its clicks; the host only draws through the routine table.

#include "CHostWindow.h"
#include "DigiExtPorts.h"

class CEditorWindow
{
public:
    CEditorWindow(SInt32 width, SInt32 height, bool shown) : fWindow(width, height, "Kelvaro Host")
    {
        if (shown)
            fWindow.Show();
        fPort.fNativeWindow = fWindow.Handle();
    }

    CHostWindow& Window() { return fWindow; }
    GrafPtr Port() { return reinterpret_cast<GrafPtr>(&fPort); }

private:
    CHostWindow fWindow;
    SDigiExtPort fPort{};
};
