#include "CWin32System.h"

#include "MouseButtons.h"

int32_t CWin32System::modifiers()
{
    int32_t keys = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        keys |= kMouseShift;
    if (GetKeyState(VK_CONTROL) < 0)
        keys |= kMouseCommand;
    if (GetKeyState(VK_MENU) < 0)
        keys |= kMouseOption;
    return keys;
}

// Alt is not part of a mouse message's key state.
int32_t CWin32System::buttonsOf(WPARAM keyState)
{
    int32_t buttons = 0;
    if (keyState & MK_LBUTTON)
        buttons |= kMouseLeft;
    if (keyState & MK_MBUTTON)
        buttons |= kMouseMiddle;
    if (keyState & MK_RBUTTON)
        buttons |= kMouseRight;
    if (keyState & MK_SHIFT)
        buttons |= kMouseShift;
    if (keyState & MK_CONTROL)
        buttons |= kMouseCommand;
    if (GetKeyState(VK_MENU) < 0)
        buttons |= kMouseOption;
    return buttons;
}

// A drag loop asks while the host may own the message loop and dispatch nothing (the plug-in's
// idle request), so the mouse messages that have arrived are delivered here first: otherwise the
// release would never be seen and the loop would hold the window for ever.
int32_t CWin32System::getMouseButtons()
{
    deliverMouseMessages();
    return heldButtons | modifiers();
}

void CWin32System::deliverMouseMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE))
        DispatchMessageW(&message);
}

void CWin32System::press(int32_t button, CPoint where)
{
    heldButtons |= button;
    location = where;
}

void CWin32System::release(int32_t button, CPoint where)
{
    heldButtons &= ~button;
    location = where;
}

void CWin32System::processEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (message.message == WM_QUIT)
        {
            PostQuitMessage(int(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
