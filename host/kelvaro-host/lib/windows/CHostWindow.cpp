/*
 * A top-level window for the plug-in, sized so that its client area matches the view. Its window
 * procedure finds the owning object through the window's user data, set from the creation
 * parameter. It records a close when the window is destroyed and clears the handle.
 * ProcessMessages drains the thread's queue and reports whether the window still stands.
 * PrintChildren draws the visible child windows, bottom to top, into a picture, each at its own
 * offset.
 */
#include "CHostWindow.h"

#include <stdexcept>

#include "GdiImage.h"

namespace
{
constexpr const char* kWindowClass = "KelvaroHostWindow";
// No sizing border, so the client area stays the size it was made with. WS_CLIPCHILDREN keeps the
// parent from painting over its children.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

void RegisterWindowClass(WNDPROC procedure)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExA(&windowClass); // a second window finds it registered
}

// The visible children of parent, bottom first, each printing itself and then its own children
// over it, at their places in the picture; parent's client area starts at origin.
void PrintChildrenOf(HWND parent, HDC dc, POINT origin)
{
    // GW_CHILD gives the topmost child. Starting from GW_HWNDLAST and walking GW_HWNDPREV prints
    // from the bottom up, so upper windows cover lower ones.
    HWND top = GetWindow(parent, GW_CHILD);
    for (HWND child = top != nullptr ? GetWindow(top, GW_HWNDLAST) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDPREV))
    {
        if ((GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) == 0) // its own flag: the host window may be hidden
            continue;
        RECT place;
        GetWindowRect(child, &place);
        // With two points, the rectangle's corners are converted from screen coordinates to the
        // parent's client coordinates.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
        const POINT childOrigin{origin.x + place.left, origin.y + place.top};
        // Shifting the viewport origin lets the child draw at its own (0, 0) yet land at its
        // place. The recursive call moves the origin again, so each pass sets it afresh.
        SetViewportOrgEx(dc, childOrigin.x, childOrigin.y, nullptr);
        SendMessageA(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        PrintChildrenOf(child, dc, childOrigin);
    }
}
} // namespace

CHostWindow::CHostWindow(int32_t width, int32_t height, const std::string& title)
{
    RegisterWindowClass(&CHostWindow::WindowProcedure);
    RECT frame{0, 0, width, height};
    // Grows the rectangle by the caption and borders so the client area is exactly width x height;
    // FALSE means no menu bar.
    AdjustWindowRect(&frame, kWindowStyle, FALSE);
    fWindow = CreateWindowExA(0, kWindowClass, title.c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), this);
    if (fWindow == nullptr)
        throw std::runtime_error("no window for the plug-in (error " + std::to_string(GetLastError()) + ")");
}

CHostWindow::~CHostWindow()
{
    // The handle is null when WM_DESTROY already came, so the window is never destroyed twice.
    if (fWindow != nullptr)
        DestroyWindow(fWindow);
}

void CHostWindow::Show()
{
    ShowWindow(fWindow, SW_SHOWNORMAL);
    UpdateWindow(fWindow);
}

bool CHostWindow::ProcessMessages()
{
    MSG message;
    // A null window takes messages for every window of this thread, the plug-in's child windows
    // included.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return !fClosed;
}

void CHostWindow::PrintChildren(GdiImage& picture) const
{
    PrintChildrenOf(fWindow, picture.getDC(), {0, 0});
    // The origin is put back after the recursive printing left it at the last child's place.
    SetViewportOrgEx(picture.getDC(), 0, 0, nullptr);
}

LRESULT CALLBACK CHostWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE brings the creation parameter. Messages sent before it find no object, and self
    // stays null for them.
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<CHostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Marking the close makes ProcessMessages answer false, and clearing the handle keeps the
    // destructor from destroying it again.
    if (message == WM_DESTROY && self != nullptr)
    {
        self->fClosed = true;
        self->fWindow = nullptr;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
