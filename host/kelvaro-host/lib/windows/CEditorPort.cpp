/*
 * Drives a process's editor on Windows. Drawing goes through the routine table. Clicks are posted
 * as mouse messages to the deepest visible child window under the point. Pictures come from the
 * host window printing its children into a GDI image. After a draw or a click the window's
 * messages are served, so the plug-in's windows handle what the call set off before it returns.
 */
#include "CEditorPort.h"

#include <windowsx.h>

#include <algorithm>

#include "CEditorWindow.h"
#include "GdiImage.h"

namespace
{
std::unique_ptr<GdiImage> Picture(CHostWindow& window, SInt32 width, SInt32 height)
{
    // At least 1 x 1, so a view of zero width or height still yields an image.
    auto picture = std::make_unique<GdiImage>(std::max<SInt32>(width, 1), std::max<SInt32>(height, 1));
    window.PrintChildren(*picture);
    return picture;
}
} // namespace

ComponentResult CEditorPort::Draw()
{
    // A copy, because the routine takes a pointer to the rectangle.
    Rect area = fViewRect;
    const ComponentResult result = fProcess.Routines().Draw(fProcess.Type(), fProcess.Index(), &area);
    fWindow->Window().ProcessMessages();
    return result;
}

// The press and release are queued together, so the plug-in's drag loop sees the release.
ComponentResult CEditorPort::Click(SInt32 x, SInt32 y)
{
    const HWND window = fWindow->Window().Handle();
    POINT point{x, y};
    HWND target = window;
    // Descends one level per pass. The point is mapped into the current window's client
    // coordinates and its visible, non-transparent child there is asked for. The walk stops when
    // there is none or the window returns itself.
    for (HWND child = target; child != nullptr;)
    {
        target = child;
        POINT inChild = point;
        MapWindowPoints(window, target, &inChild, 1);
        child = ChildWindowFromPointEx(target, inChild, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        child = child != target ? child : nullptr;
    }
    // Mouse messages carry client coordinates of the window they are posted to.
    MapWindowPoints(window, target, &point, 1);
    const LPARAM where = MAKELPARAM(point.x, point.y);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(target, WM_LBUTTONUP, 0, where);
    fWindow->Window().ProcessMessages();
    return 0;
}

bool CEditorPort::SavePicture(const std::string& path) const
{
    return Picture(fWindow->Window(), Width(), Height())->savePng(path.c_str());
}

size_t CEditorPort::UnpaintedPixels() const
{
    const std::unique_ptr<GdiImage> picture = Picture(fWindow->Window(), Width(), Height());
    size_t unpainted = 0;
    for (int32_t y = 0; y < picture->getHeight(); ++y)
    {
        const uint32_t* row = picture->getRow(y);
        // An alpha of zero marks a pixel that no window printed, since PrintChildren leaves those
        // transparent.
        unpainted += size_t(std::count_if(row, row + picture->getWidth(), [](uint32_t pixel) { return pixel >> 24 == 0; }));
    }
    return unpainted;
}

bool CEditorPort::ServeWindowEvents()
{
    return fWindow->Window().ProcessMessages();
}
