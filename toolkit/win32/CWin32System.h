// The system of a Win32 window: its mouse messages, delivered when the buttons are asked for,
// tell which buttons are held and where the pointer is, the keyboard state the modifiers, the
// system's tick count the time; pending messages are dispatched to their windows.
#pragma once

#include "CSystem.h"

#include <windows.h>

class CWin32System : public CSystem
{
public:
    int32_t getMouseButtons() override;
    CPoint getMouseLocation() override { return location; }
    uint32_t getTicks() override { return GetTickCount(); }
    // Dispatches every message waiting for this thread; a quit message stays for the host's loop.
    void processEvents() override;

    // Fed by the window from its mouse messages.
    void press(int32_t button, CPoint where);
    void release(int32_t button, CPoint where);
    void releaseAll() { heldButtons = 0; }
    void moveTo(CPoint where) { location = where; }

    // The buttons and modifiers of a mouse message's key state.
    static int32_t buttonsOf(WPARAM keyState);
    // The modifier keys down now, as the message queue has seen them.
    static int32_t modifiers();

private:
    static void deliverMouseMessages();

    int32_t heldButtons = 0;
    CPoint location;
};
