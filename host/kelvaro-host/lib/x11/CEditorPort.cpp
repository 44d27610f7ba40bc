/*
 * Forwards drawing and clicks to the plug-in process through its routine table. It also reads the
 * window back: the offscreen picture as a PNG or as a count of untouched pixels, and the X11
 * window's pending events.
 */
#include "CEditorPort.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "CEditorWindow.h"
#include "COffscreenWindow.h"
#include "CXcbWindow.h"
#include "X11WindowClosing.h"

namespace
{
constexpr UInt16 kMouseDownEvent = 1;
// Clears the bit X11 sets on events sent by another client, leaving only the event type.
constexpr UInt8 kEventTypeMask = 0x7F;
} // namespace

ComponentResult CEditorPort::Draw()
{
    // A copy is passed so the routine cannot change the stored view rectangle.
    Rect area = fViewRect;
    return fProcess.Routines().Draw(fProcess.Type(), fProcess.Index(), &area);
}

ComponentResult CEditorPort::Click(SInt32 x, SInt32 y)
{
    EventRecord event{};
    event.what = kMouseDownEvent;
    // The point holds the vertical coordinate first: a click at (10, 20) gives v = 20 and h = 10.
    event.where = {SInt16(y), SInt16(x)};
    return fProcess.Routines().DoMouseCommand(fProcess.Type(), fProcess.Index(), &event);
}

bool CEditorPort::SavePicture(const std::string& path) const
{
    const COffscreenWindow* picture = fWindow->Offscreen();
    return picture != nullptr && picture->savePng(path.c_str());
}

size_t CEditorPort::UnpaintedPixels() const
{
    const COffscreenWindow& picture = *fWindow->Offscreen();
    size_t unpainted = 0;
    for (SInt32 y = 0; y < picture.getHeight(); ++y)
        for (SInt32 x = 0; x < picture.getWidth(); ++x)
            unpainted += picture.getPixel(x, y).alpha == 0;
    return unpainted;
}

bool CEditorPort::ServeWindowEvents()
{
    CXcbWindow& window = *fWindow->X11();
    xcb_connection_t* connection = window.getConnection();
    // Drains the events waiting now without blocking. Each event is freed after the close check,
    // and a closing event ends the loop at once.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
    {
        const UInt8 type = event->response_type & kEventTypeMask;
        if (type == XCB_BUTTON_PRESS)
        {
            const auto* press = reinterpret_cast<xcb_button_press_event_t*>(event);
            window.getXcbSystem().notePress(*press);
            Click(press->event_x, press->event_y);
        }
        else if (type == XCB_EXPOSE)
            Draw();
        const bool closed = X11WindowClosing::Closes(*event, fWindow->DeleteWindowAtom());
        std::free(event);
        if (closed)
            return false;
    }
    // True only while the connection still works.
    return xcb_connection_has_error(connection) == 0;
}
