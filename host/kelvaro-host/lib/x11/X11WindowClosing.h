#pragma once
// The ways a user ends an X11 plug-in window: the window manager's close button (its delete
// message), unmapping the window, or destroying it. The toolkit's window listens only for what
// it draws and clicks; the host adds the rest.

#include <xcb/xcb.h>

namespace X11WindowClosing
{
// Adds structure events to what the window already hears and asks the window manager for a
// delete message instead of ending the connection. Answers the delete message's atom.
xcb_atom_t Watch(xcb_connection_t* connection, xcb_window_t window);
bool Closes(const xcb_generic_event_t& event, xcb_atom_t deleteWindow);
} // namespace X11WindowClosing
