/*
 * Makes either an offscreen window or a shown X11 window. It is owned through its toolkit base
 * type, while a typed pointer keeps access to its own calls, and the port points at whichever
 * window was made.
 */
#include "CEditorWindow.h"

#include <stdexcept>

#include "COffscreenWindow.h"
#include "CXcbWindow.h"
#include "X11WindowClosing.h"

CEditorWindow::CEditorWindow(SInt32 width, SInt32 height, bool shown)
{
    if (!shown)
    {
        auto window = std::make_unique<COffscreenWindow>(width, height);
        fOffscreen = window.get();
        fWindow = std::move(window);
    }
    else
    {
        auto window = std::make_unique<CXcbWindow>(nullptr, width, height, "Kelvaro Host");
        if (!window->isOpen())
            throw std::runtime_error("no X11 display to open the plug-in window on");
        fX11 = window.get();
        // Uses the window's connection and id, so this runs before ownership moves.
        fDeleteWindow = X11WindowClosing::Watch(fX11->getConnection(), fX11->getWindowId());
        fWindow = std::move(window);
    }
    fPort.fWindow = fWindow.get();
}

CEditorWindow::~CEditorWindow() = default;
