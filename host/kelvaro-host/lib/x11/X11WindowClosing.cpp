/*
 * Sets up and recognises the ways an X11 window gets closed. Watch is called on the window first
 * and returns the delete atom, which Closes then compares client messages with.
 */
#include "X11WindowClosing.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr uint8_t kEventTypeMask = 0x7F;

// Asks the server for the named atom, creating it if it does not exist; a failed request gives
// XCB_ATOM_NONE. xcb leaves freeing the reply to the caller.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Returns the event mask this client has already selected on the window, or 0 when the request
// fails.
uint32_t EventMask(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const uint32_t mask = reply != nullptr ? reply->your_event_mask : 0;
    std::free(reply);
    return mask;
}
} // namespace

xcb_atom_t X11WindowClosing::Watch(xcb_connection_t* connection, xcb_window_t window)
{
    // Setting the event mask replaces it, so the existing bits are kept and structure
    // notifications are added to them.
    const uint32_t mask = EventMask(connection, window) | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
    // Gives WM_PROTOCOLS a list of one atom, in 32-bit format, naming the delete protocol.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, 1, &deleteWindow);
    // Sends the queued requests so they take effect before any event is awaited.
    xcb_flush(connection);
    return deleteWindow;
}

bool X11WindowClosing::Closes(const xcb_generic_event_t& event, xcb_atom_t deleteWindow)
{
    switch (event.response_type & kEventTypeMask)
    {
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
        return true;
    case XCB_CLIENT_MESSAGE:
        return reinterpret_cast<const xcb_client_message_event_t&>(event).data.data32[0] == deleteWindow;
    default:
        return false;
    }
}
