// A real X11 window: the frame draws into it with Cairo, redraws what an expose uncovers, and
// gets its clicks and wheel turns.
#pragma once

#include "CColor.h"
#include "CWindow.h"
#include "CXcbSystem.h"

#include <cairo.h>
#include <xcb/xcb.h>

class CXcbWindow : public CWindow
{
public:
    // displayName null takes $DISPLAY. Check isOpen() before use. Without a parent the window is a
    // top-level window, shown before the constructor returns; inside a parent (another program's
    // window, as a plug-in host gives one) it is never on the root, and it draws when its parent
    // shows it.
    CXcbWindow(const char* displayName, int32_t width, int32_t height, const char* title = "Kelvaro",
               xcb_window_t parent = XCB_NONE);
    ~CXcbWindow() override;

    bool isOpen() const { return surface != nullptr; }
    std::unique_ptr<Painter> createPainter() override;
    void flush() override;
    int32_t getWidth() const override { return width; }
    int32_t getHeight() const override { return height; }

    // Reads a pixel back from the server.
    CColor getPixel(int32_t x, int32_t y) const;

    xcb_connection_t* getConnection() const { return connection; }
    CXcbSystem& getXcbSystem() { return system; }
    xcb_window_t getWindowId() const { return window; }

private:
    bool create(const char* title, xcb_window_t parent);
    void waitUntilExposed();

    int32_t width;
    int32_t height;
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    cairo_surface_t* surface = nullptr;
    CXcbSystem system;
};
