/*
 * Turns the X server's pointer state and queued events into what the window's frame expects.
 * Pointer queries give the location and held buttons, and polled events reach the frame as
 * redraws, wheel turns and left-button presses. Server button and modifier masks become toolkit
 * mouse flags in one place, so queries and presses agree. A press noted by a host is added to the
 * next button query only, and the inMouse flag keeps a press that arrives during mouse handling
 * from starting a nested one.
 */
#include "CXcbSystem.h"

#include "CDrawContext.h"
#include "CFrame.h"
#include "CXcbWindow.h"
#include "MouseButtons.h"

#include <cstdlib>
#include <iterator>
#include <utility>

namespace
{
// Control maps to kMouseCommand, Mod1 to kMouseOption and Mod4 to kMouseControl; for example Shift
// with button 1 held gives kMouseLeft | kMouseShift.
int32_t buttonsFromState(uint16_t state)
{
    int32_t buttons = 0;
    if (state & XCB_BUTTON_MASK_1)
        buttons |= kMouseLeft;
    if (state & XCB_BUTTON_MASK_2)
        buttons |= kMouseMiddle;
    if (state & XCB_BUTTON_MASK_3)
        buttons |= kMouseRight;
    if (state & XCB_MOD_MASK_SHIFT)
        buttons |= kMouseShift;
    if (state & XCB_MOD_MASK_CONTROL)
        buttons |= kMouseCommand;
    if (state & XCB_MOD_MASK_1)
        buttons |= kMouseOption;
    if (state & XCB_MOD_MASK_4)
        buttons |= kMouseControl;
    return buttons;
}

// The modifiers held with a press and its own button.
int32_t buttonsOfPress(const xcb_button_press_event_t& press)
{
    // Indexed by X button number (1 left, 2 middle, 3 right); 0 and numbers above 3, the wheel
    // among them, add nothing. An X press's state is taken before the press, so its own button
    // comes from detail.
    constexpr int32_t kButtonOfDetail[] = {0, kMouseLeft, kMouseMiddle, kMouseRight};
    const int32_t button = press.detail < std::size(kButtonOfDetail) ? kButtonOfDetail[press.detail] : 0;
    return buttonsFromState(press.state) | button;
}

constexpr uint8_t kWheelUp = 4;
constexpr uint8_t kWheelDown = 5;
} // namespace

CXcbSystem::PointerState CXcbSystem::queryPointer() const
{
    // A failed query leaves the default state with no buttons; freeing a null reply does nothing.
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(
        window.getConnection(), xcb_query_pointer(window.getConnection(), window.getWindowId()), nullptr);
    PointerState state;
    if (reply)
        state = {CPoint(reply->win_x, reply->win_y), buttonsFromState(reply->mask)};
    std::free(reply);
    return state;
}

int32_t CXcbSystem::getMouseButtons()
{
    // std::exchange reads the note and clears it: a noted right press with Control reads
    // kMouseRight | kMouseCommand once, then 0.
    return queryPointer().buttons | std::exchange(notedButtons, 0);
}

void CXcbSystem::notePress(const xcb_button_press_event_t& press)
{
    // Replaces any earlier note not yet read.
    notedButtons = buttonsOfPress(press);
}

CPoint CXcbSystem::getMouseLocation()
{
    return queryPointer().where;
}

void CXcbSystem::processEvents()
{
    // Drains only what is already queued and never blocks.
    while (xcb_generic_event_t* event = xcb_poll_for_event(window.getConnection()))
    {
        dispatch(event);
        std::free(event);
    }
}

void CXcbSystem::dispatch(xcb_generic_event_t* event)
{
    CFrame* frame = window.getFrame();
    if (!frame)
        return;
    // Masking lets events sent through xcb_send_event dispatch like the server's own.
    const uint8_t type = event->response_type & kEventTypeMask;
    if (type == XCB_EXPOSE)
    {
        const auto* expose = reinterpret_cast<xcb_expose_event_t*>(event);
        CDrawContext context(frame, &window);
        frame->drawRect(&context, CRect(expose->x, expose->y, expose->x + expose->width, expose->y + expose->height));
    }
    else if (type == XCB_BUTTON_PRESS && !inMouse)
    {
        const auto* press = reinterpret_cast<xcb_button_press_event_t*>(event);
        CDrawContext context(frame, &window);
        CPoint where(press->event_x, press->event_y);
        // A drag loop inside frame->mouse may call processEvents; presses arriving then are
        // dropped instead of nesting.
        inMouse = true;
        // Only button 1 reaches frame->mouse; middle and right presses are ignored, and the wheel
        // turns one unit per press.
        if (press->detail == kWheelUp || press->detail == kWheelDown)
            frame->onWheel(&context, where, press->detail == kWheelUp ? 1.0f : -1.0f);
        else if (press->detail == 1)
            frame->mouse(&context, where, buttonsOfPress(*press));
        inMouse = false;
    }
}

