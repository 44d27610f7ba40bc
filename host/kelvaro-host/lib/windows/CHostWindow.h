#pragma once
// The host's plug-in window on Windows: a top-level window whose client area is the plug-in
// view's size, hidden until shown. It knows when its user closed it, and prints what its child
// windows show into a picture.

#include <windows.h>

#include <cstdint>
#include <string>

class GdiImage;

class CHostWindow
{
public:
    // Throws std::runtime_error when the system makes no window (no display under wine).
    CHostWindow(int32_t width, int32_t height, const std::string& title);
    ~CHostWindow();
    CHostWindow(const CHostWindow&) = delete;
    CHostWindow& operator=(const CHostWindow&) = delete;

    HWND Handle() const { return fWindow; }
    void Show();
    // Dispatches every waiting message; false once the window was closed or destroyed.
    bool ProcessMessages();
    // The window's children as they print themselves, each over the ones below it; pixels no
    // window printed stay transparent.
    void PrintChildren(GdiImage& picture) const;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND fWindow = nullptr;
    bool fClosed = false;
};
