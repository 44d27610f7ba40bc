/*
 * Tests CXcbWindow against its own Xvfb server: drawing and expose redraws, a click sent through
 * the server reaching the right view, a noted press, opening inside a parent, and refusing a
 * missing parent. Each test starts its own server and window. Events come back asynchronously, so
 * the tests flush their requests and then poll processEvents in bounded loops instead of expecting
 * an immediate result.
 */
#include "CDrawContext.h"
#include "CFrame.h"
#include "CXcbWindow.h"
#include "MouseButtons.h"
#include "RecordingView.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace
{
constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kBlue{0, 0, 255, 255};
} // namespace

TEST(XcbWindow, FrameDrawsIntoARealWindowAndRedrawsWhatAnExposeUncovers)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    // The window matches the frame's rectangle so the two views cover all of it.
    CXcbWindow window(server.getDisplay().c_str(), 64, 48);
    ASSERT_TRUE(window.isOpen());

    auto* frame = new CFrame(CRect(0, 0, 64, 48), &window, nullptr);
    auto* red = new RecordingView(CRect(0, 0, 32, 48), kRed);
    frame->addView(red);
    frame->addView(new RecordingView(CRect(32, 0, 64, 48), kBlue));
    // getPixel reads back from the server, so these checks see what actually reached the window:
    // red left half, blue right half.
    frame->redraw();
    EXPECT_EQ(window.getPixel(5, 5), kRed);
    EXPECT_EQ(window.getPixel(60, 40), kBlue);

    // Clearing the window makes the server send an expose for it.
    xcb_clear_area(window.getConnection(), 1, window.getWindowId(), 0, 0, 0, 0);
    // The clear's width and height of 0 reach the window's edges and its exposures argument of 1
    // asks for the expose; flushing sends the request before polling starts.
    xcb_flush(window.getConnection());
    const int32_t drawsBefore = red->draws;
    // At most 200 polls 5 ms apart, about a second, ending as soon as the red view draws again.
    for (int attempt = 0; attempt < 200 && red->draws == drawsBefore; ++attempt)
    {
        window.getSystem().processEvents();
        usleep(5000);
    }
    EXPECT_GT(red->draws, drawsBefore);
    // Still red after the clear, so the expose repainted it.
    EXPECT_EQ(window.getPixel(5, 5), kRed);
    delete frame;
}

TEST(XcbWindow, AClickOnTheWindowReachesTheViewUnderIt)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    CXcbWindow window(server.getDisplay().c_str(), 64, 48);
    ASSERT_TRUE(window.isOpen());
    auto* frame = new CFrame(CRect(0, 0, 64, 48), &window, nullptr);
    auto* left = new RecordingView(CRect(0, 0, 32, 48), kRed);
    auto* right = new RecordingView(CRect(32, 0, 64, 48), kBlue);
    frame->addView(left);
    frame->addView(right);

    // A press built by hand and sent through the server; the server sets the sent-event bit, which
    // dispatch masks off.
    xcb_button_press_event_t press{};
    press.response_type = XCB_BUTTON_PRESS;
    press.detail = 1;
    press.event = window.getWindowId();
    // x 40 lies in the right view, which spans 32 to 64.
    press.event_x = 40;
    press.event_y = 10;
    press.state = XCB_MOD_MASK_SHIFT;
    // Delivered to clients that selected button presses on the window, as create does.
    xcb_send_event(window.getConnection(), 0, window.getWindowId(), XCB_EVENT_MASK_BUTTON_PRESS,
                   reinterpret_cast<const char*>(&press));
    xcb_flush(window.getConnection());
    for (int attempt = 0; attempt < 200 && right->clicks == 0; ++attempt)
    {
        window.getSystem().processEvents();
        usleep(5000);
    }
    EXPECT_EQ(right->clicks, 1);
    // Shift from state and button 1 from detail.
    EXPECT_EQ(right->lastButtons, kMouseLeft | kMouseShift);
    EXPECT_EQ(left->clicks, 0);
    delete frame;
}

// A host that serves the window's events itself hands the press on; a quick click is already
// released at the server when the control asks for the buttons.
TEST(XcbWindow, ANotedPressCountsAsHeldForTheNextButtonQueryOnly)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    CXcbWindow window(server.getDisplay().c_str(), 64, 48);
    ASSERT_TRUE(window.isOpen());
    // Nothing held at the server and nothing noted.
    EXPECT_EQ(window.getSystem().getMouseButtons(), 0);

    xcb_button_press_event_t rightWithControl{};
    rightWithControl.detail = 3;
    rightWithControl.state = XCB_MOD_MASK_CONTROL;
    // Detail 3 is the right button; no event is sent, so only the note can supply it.
    window.getXcbSystem().notePress(rightWithControl);
    EXPECT_EQ(window.getSystem().getMouseButtons(), kMouseRight | kMouseCommand);
    // The first query consumed the note.
    EXPECT_EQ(window.getSystem().getMouseButtons(), 0);
}

// A plug-in's window inside its host's: made there, so that it never shows as a window of its own
// (the root's watchers see no window created or mapped), and drawn there.
TEST(XcbWindow, OpensInsideAParentWithoutEverBeingOnTheRoot)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    CXcbWindow host(server.getDisplay().c_str(), 100, 80, "Host");
    ASSERT_TRUE(host.isOpen());

    // A second connection selects SubstructureNotify on the root, which reports windows created or
    // mapped directly on it; the checked request makes the selection take effect before the child
    // is made.
    xcb_connection_t* watcher = xcb_connect(server.getDisplay().c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher)).data->root;
    const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(watcher, xcb_change_window_attributes_checked(watcher, root, XCB_CW_EVENT_MASK, &substructure));

    CXcbWindow child(server.getDisplay().c_str(), 64, 48, "Kelvaro", host.getWindowId());
    ASSERT_TRUE(child.isOpen());
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(
        child.getConnection(), xcb_query_tree(child.getConnection(), child.getWindowId()), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->parent, host.getWindowId());
    std::free(tree);

    // This round trip's reply comes after any event the server generated earlier, so the poll
    // below sees every root notification.
    std::free(xcb_get_input_focus_reply(watcher, xcb_get_input_focus(watcher), nullptr));
    int rootEvents = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher))
    {
        // Type 0 is an error, so only events are counted.
        rootEvents += (event->response_type & CXcbSystem::kEventTypeMask) != 0;
        std::free(event);
    }
    EXPECT_EQ(rootEvents, 0);
    xcb_disconnect(watcher);

    auto* frame = new CFrame(CRect(0, 0, 64, 48), &child, nullptr);
    frame->addView(new RecordingView(CRect(0, 0, 64, 48), kRed));
    frame->redraw();
    EXPECT_EQ(child.getPixel(5, 5), kRed);
    // The host was created with a black background, so a point outside the child stays black.
    EXPECT_EQ(host.getPixel(70, 60), (CColor{0, 0, 0, 255})) << "the host's own area";
    delete frame;
}

TEST(XcbWindow, AParentThatDoesNotExistLeavesTheWindowClosed)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb did not start";
    CXcbWindow host(server.getDisplay().c_str(), 100, 80, "Host");
    // An id never used for a window: the server refuses the child's creation and it stays closed.
    const xcb_window_t neverMade = xcb_generate_id(host.getConnection());
    CXcbWindow child(server.getDisplay().c_str(), 64, 48, "Kelvaro", neverMade);
    EXPECT_FALSE(child.isOpen());
}
