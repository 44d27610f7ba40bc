// A real Win32 window for the frame: a child window inside the parent it is given, at the
// parent's top-left corner. The frame draws into a picture kept in memory, which the window
// shows, and prints on WM_PRINTCLIENT; the window repaints on WM_PAINT and passes its clicks,
// drags and wheel turns to the frame.
#pragma once

#include "CColor.h"
#include "CWin32System.h"
#include "CWindow.h"
#include "GdiImage.h"

#include <windows.h>

class CWin32Window : public CWindow
{
public:
    // Check isOpen() before use.
    CWin32Window(HWND parent, int32_t width, int32_t height);
    ~CWin32Window() override;

    bool isOpen() const { return window != nullptr; }
    std::unique_ptr<Painter> createPainter() override;
    // Shows what was drawn.
    void flush() override;
    int32_t getWidth() const override { return picture.getWidth(); }
    int32_t getHeight() const override { return picture.getHeight(); }

    HWND getHandle() const { return window; }
    CWin32System& getWin32System() { return system; }
    // Reads a pixel back from the screen.
    CColor getPixel(int32_t x, int32_t y) const;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void printInto(HDC target) const;
    void mousePressed(int32_t button, WPARAM keyState, CPoint where);
    void wheelTurned(WPARAM wParam, LPARAM lParam);

    CWin32System system;
    GdiImage picture;
    HWND window = nullptr;
    bool inMouse = false; // a drag loop is running; a new press only updates the buttons
};
