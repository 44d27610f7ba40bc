#include "CEditorPort.h"

#include <windowsx.h>

#include <algorithm>

#include "CHostError.h"
#include "GdiImage.h"

CEditorPort::CEditorPort(CHostProcess& process, EKind kind) : fProcess(process)
{
    process.Routines().GetViewRect(process.Type(), process.Index(), &fViewRect);
    fHasView = Width() > 0 && Height() > 0;
    fWindow = std::make_unique<CHostWindow>(std::max<SInt32>(Width(), 1), std::max<SInt32>(Height(), 1),
                                            "Kelvaro Host");
    if (kind == EKind::eWindow)
        fWindow->Show();
    fPort.fNativeWindow = fWindow->Handle();
}

CEditorPort::~CEditorPort()
{
    Detach();
}

void CEditorPort::Attach()
{
    ThrowOnHostError(fProcess.Routines().SetViewPort(fProcess.Type(), fProcess.Index(),
                                                     reinterpret_cast<GrafPtr>(&fPort)),
                     "giving the plug-in its window");
    fAttached = true;
}

void CEditorPort::Detach()
{
    if (!fAttached)
        return;
    fAttached = false;
    fProcess.Routines().SetViewPort(fProcess.Type(), fProcess.Index(), nullptr);
}

ComponentResult CEditorPort::Draw()
{
    Rect area = fViewRect;
    const ComponentResult result = fProcess.Routines().Draw(fProcess.Type(), fProcess.Index(), &area);
    fWindow->ProcessMessages();
    return result;
}

// The press and release are queued together, so the plug-in's drag loop sees the release.
ComponentResult CEditorPort::Click(SInt32 x, SInt32 y)
{
    POINT point{x, y};
    HWND target = fWindow->Handle();
    for (HWND child = target; child != nullptr;)
    {
        target = child;
        POINT inChild = point;
        MapWindowPoints(fWindow->Handle(), target, &inChild, 1);
        child = ChildWindowFromPointEx(target, inChild, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        child = child != target ? child : nullptr;
    }
    MapWindowPoints(fWindow->Handle(), target, &point, 1);
    const LPARAM where = MAKELPARAM(point.x, point.y);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(target, WM_LBUTTONUP, 0, where);
    fWindow->ProcessMessages();
    return 0;
}

std::unique_ptr<GdiImage> CEditorPort::Picture() const
{
    auto picture = std::make_unique<GdiImage>(std::max<SInt32>(Width(), 1), std::max<SInt32>(Height(), 1));
    fWindow->PrintChildren(*picture);
    return picture;
}

bool CEditorPort::SavePicture(const std::string& path) const
{
    return Picture()->savePng(path.c_str());
}

size_t CEditorPort::UnpaintedPixels() const
{
    const std::unique_ptr<GdiImage> picture = Picture();
    size_t unpainted = 0;
    for (int32_t y = 0; y < picture->getHeight(); ++y)
    {
        const uint32_t* row = picture->getRow(y);
        unpainted += size_t(std::count_if(row, row + picture->getWidth(), [](uint32_t pixel) { return pixel >> 24 == 0; }));
    }
    return unpainted;
}

bool CEditorPort::ServeWindowEvents()
{
    return fWindow->ProcessMessages();
}
