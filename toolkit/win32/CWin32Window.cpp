/*
 * Runs the real Win32 child window behind CWin32Window. A module-wide count registers the window
 * class with the first window and unregisters it with the last. Each window's object arrives
 * through CreateWindowExW's create parameter and is kept in GWLP_USERDATA, so windowProcedure can
 * route messages to handle(). Painting draws the frame through a CDrawContext into the GdiImage in
 * memory, and flush copies that image to the screen. Button presses record state in the
 * CWin32System and run the frame's mouse loop under mouse capture, while releases, moves and
 * capture loss only update that state.
 */
#include "CWin32Window.h"

#include "CDrawContext.h"
#include "CFrame.h"
#include "MouseButtons.h"
#include "Painter.h"

#include <windowsx.h>

namespace
{
constexpr const wchar_t* kFrameWindowClass = L"KelvaroToolkitFrame";

// The module holding this code, which owns the window class.
HINSTANCE toolkitModule()
{
    // FROM_ADDRESS with this function's own address yields the module containing this code, not
    // the process's executable. UNCHANGED_REFCOUNT means no reference has to be freed later.
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&toolkitModule), &module);
    return module;
}

// A library's classes outlive it unless it unregisters them, so the class lives only while a
// window of it does.
int windowsOfClass = 0;

bool useWindowClass(WNDPROC procedure)
{
    // The count rises even when registration then fails. The destructor still calls
    // releaseWindowClass, so the count stays balanced.
    if (windowsOfClass++ > 0)
        return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = toolkitModule();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFrameWindowClass;
    // A class already registered under this name is accepted as usable.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void releaseWindowClass()
{
    // Only the last window's release unregisters the class.
    if (--windowsOfClass == 0)
        UnregisterClassW(kFrameWindowClass, toolkitModule());
}

CPoint pointOf(LPARAM lParam)
{
    // The GET_ macros sign-extend, so a captured drag left of or above the window yields negative
    // coordinates rather than large positive ones.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}
} // namespace

CWin32Window::CWin32Window(HWND parent, int32_t width, int32_t height) : CWindow(system), picture(width, height)
{
    if (!useWindowClass(&CWin32Window::windowProcedure))
        return;
    // this reaches windowProcedure as lpCreateParams on WM_NCCREATE, so window is already set
    // during creation. A failed creation leaves window null, and isOpen() reports it.
    window = CreateWindowExW(0, kFrameWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, width, height,
                             parent, nullptr, toolkitModule(), this);
}

CWin32Window::~CWin32Window()
{
    if (window)
        DestroyWindow(window);
    // The class is released after the window is destroyed, so it is never unregistered while its
    // window exists.
    releaseWindowClass();
}

std::unique_ptr<Painter> CWin32Window::createPainter()
{
    // Without a window no painter is handed out, so drawing becomes a no-op.
    return window ? picture.createPainter() : nullptr;
}

void CWin32Window::flush()
{
    if (!window)
        return;
    HDC screen = GetDC(window);
    printInto(screen);
    ReleaseDC(window, screen);
}

// The picture as drawn, alpha included when the device context's bitmap has it.
void CWin32Window::printInto(HDC target) const
{
    // Copies the whole picture from its memory device context to the target's origin.
    BitBlt(target, 0, 0, getWidth(), getHeight(), picture.getDC(), 0, 0, SRCCOPY);
}

CColor CWin32Window::getPixel(int32_t x, int32_t y) const
{
    // This reads the screen, not the picture. A pixel that cannot be read comes back fully
    // transparent, and any other pixel with alpha 255.
    HDC screen = GetDC(window);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(window, screen);
    if (colour == CLR_INVALID)
        return {0, 0, 0, 0};
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour), 255};
}

LRESULT CALLBACK CWin32Window::windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE is the first message that carries the create parameters. Messages sent before it
    // find no object in GWLP_USERDATA and go to DefWindowProcW.
    if (message == WM_NCCREATE)
    {
        auto* self = static_cast<CWin32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CWin32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT CWin32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // Reporting the background as erased avoids a fill before each paint.
        return 1; // the frame paints every pixel
    case WM_PRINTCLIENT:
        printInto(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        mousePressed(kMouseLeft, wParam, pointOf(lParam));
        return 0;
    case WM_MBUTTONDOWN:
        mousePressed(kMouseMiddle, wParam, pointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        mousePressed(kMouseRight, wParam, pointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        // A release only updates the system's button state, where the drag loop sees it through
        // getMouseButtons.
        system.release(kMouseLeft, pointOf(lParam));
        return 0;
    case WM_MBUTTONUP:
        system.release(kMouseMiddle, pointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        system.release(kMouseRight, pointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        system.moveTo(pointOf(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        system.releaseAll(); // a lost capture ends the drag
        return 0;
    case WM_MOUSEWHEEL:
        wheelTurned(wParam, lParam);
        return 0;
    case WM_NCDESTROY:
        // Detaching the object stops later messages from reaching it. Nulling window keeps the
        // destructor from destroying the window a second time.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CWin32Window::paint()
{
    PAINTSTRUCT area;
    // BeginPaint validates the update region; without it WM_PAINT would keep arriving.
    BeginPaint(window, &area);
    if (CFrame* frame = getFrame())
    {
        CDrawContext context(frame, this);
        // Only the invalid rectangle is redrawn, and the context flushes to the screen when it
        // ends.
        frame->drawRect(&context, CRect(area.rcPaint.left, area.rcPaint.top, area.rcPaint.right, area.rcPaint.bottom));
    }
    else
        flush();
    EndPaint(window, &area);
}

// The frame's mouse runs the drag loop, which dispatches further messages until the button is up.
void CWin32Window::mousePressed(int32_t button, WPARAM keyState, CPoint where)
{
    // The press is recorded even during a running drag loop, so that loop sees the new button.
    system.press(button, where);
    CFrame* frame = getFrame();
    // The frame's mouse loop dispatches messages, so a second button press can arrive inside it.
    // The flag stops that press from starting a nested loop.
    if (!frame || inMouse)
        return;
    inMouse = true;
    // Capture keeps button-up messages coming when the pointer leaves the window.
    SetCapture(window);
    CDrawContext context(frame, this);
    frame->mouse(&context, where, CWin32System::buttonsOf(keyState));
    // Capture is released only if this window still holds it.
    if (GetCapture() == window)
        ReleaseCapture();
    inMouse = false;
}

void CWin32Window::wheelTurned(WPARAM wParam, LPARAM lParam)
{
    CFrame* frame = getFrame();
    // Wheel messages carry screen coordinates, unlike the other mouse messages, so they are
    // converted to client coordinates.
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (!frame || !ScreenToClient(window, &screen))
        return;
    CDrawContext context(frame, this);
    // One notch is WHEEL_DELTA (120), so a delta of -240 becomes -2.0.
    frame->onWheel(&context, CPoint(screen.x, screen.y), float(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA);
}
