// A real Win32 window (under wine on a virtual X server): the frame's child window inside a
// parent, painted on WM_PAINT, with clicks, drags, wheel turns and modifier keys from its messages.
#include "CDrawContext.h"
#include "CFrame.h"
#include "CKickButton.h"
#include "CWin32Window.h"
#include "EditLog.h"
#include "MouseButtons.h"
#include "RecordingView.h"
#include "TestBitmaps.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kBlue{0, 0, 255, 255};

// A top-level window standing in for the host's, with a frame's window inside it.
class Win32WindowTest : public ::testing::Test
{
protected:
    Win32WindowTest()
        : parent(CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200,
                                 150, nullptr, nullptr, nullptr, nullptr)),
          window(std::make_unique<CWin32Window>(parent, 64, 48))
    {
    }
    ~Win32WindowTest() override
    {
        delete frame;
        window.reset();
        DestroyWindow(parent);
    }

    void makeFrame()
    {
        frame = new CFrame(CRect(0, 0, 64, 48), window.get(), nullptr);
        left = new RecordingView(CRect(0, 0, 32, 48), kRed);
        frame->addView(left);
        frame->addView(new RecordingView(CRect(32, 0, 64, 48), kBlue));
    }

    // A kick button (tag 7) at (0, 0, 20, 20) in a frame of editor's, pressed at (5, 5): its drag
    // loop runs until it sees the release.
    void pressKickButton(EditLog& editor)
    {
        editor.open(window.get());
        frame = new CFrame(CRect(0, 0, 64, 48), window.get(), &editor);
        CBitmap* faces = makeStripes(20, 40);
        auto* button = new CKickButton(CRect(0, 0, 20, 20), &editor, 7, 20, faces, CPoint());
        faces->forget();
        frame->addView(button);
        SendMessageW(window->getHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }

    void send(UINT message, WPARAM wParam, CPoint where)
    {
        PostMessageW(window->getHandle(), message, wParam, MAKELPARAM(where.h, where.v));
        window->getSystem().processEvents();
    }

    HWND parent;
    std::unique_ptr<CWin32Window> window;
    CFrame* frame = nullptr;
    RecordingView* left = nullptr;
};
} // namespace

TEST_F(Win32WindowTest, IsAChildOfItsParentWithTheFramesSize)
{
    ASSERT_TRUE(window->isOpen()) << "no window: run under an X server";
    EXPECT_EQ(GetParent(window->getHandle()), parent);
    EXPECT_TRUE(GetWindowLongW(window->getHandle(), GWL_STYLE) & WS_CHILD);
    RECT client{};
    GetClientRect(window->getHandle(), &client);
    EXPECT_EQ(client.right, 64);
    EXPECT_EQ(client.bottom, 48);
}

TEST_F(Win32WindowTest, PaintsWhatTheFrameDrawsWhenTheSystemAsksForIt)
{
    ASSERT_TRUE(window->isOpen());
    makeFrame();
    InvalidateRect(window->getHandle(), nullptr, FALSE);
    const int32_t drawsBefore = left->draws;
    UpdateWindow(window->getHandle());
    EXPECT_GT(left->draws, drawsBefore);
    EXPECT_EQ(window->getPixel(5, 5), kRed);
    EXPECT_EQ(window->getPixel(60, 40), kBlue);
}

TEST_F(Win32WindowTest, PressesReachTheViewUnderThemWithTheirButtonAndModifiers)
{
    ASSERT_TRUE(window->isOpen());
    makeFrame();
    send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT | MK_CONTROL, CPoint(5, 5));
    send(WM_LBUTTONUP, 0, CPoint(5, 5));
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(left->lastButtons, kMouseLeft | kMouseShift | kMouseCommand);
    send(WM_RBUTTONDOWN, MK_RBUTTON, CPoint(6, 6));
    send(WM_RBUTTONUP, 0, CPoint(6, 6));
    EXPECT_EQ(left->clicks, 2);
    EXPECT_EQ(left->lastButtons, kMouseRight);
    send(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(40, 5));
    send(WM_LBUTTONUP, 0, CPoint(40, 5));
    EXPECT_EQ(left->clicks, 2);
}

// An editor that posts one mouse message into the window each time the drag loop lets the
// system run, so the loop sees every step.
struct ScriptedDrag : EditLog
{
    struct Step
    {
        UINT message;
        WPARAM keys;
        CPoint where;
    };
    void doIdleStuff() override
    {
        if (!steps.empty())
        {
            const Step step = steps.front();
            steps.erase(steps.begin());
            PostMessageW(handle, step.message, step.keys, MAKELPARAM(step.where.h, step.where.v));
        }
        EditLog::doIdleStuff();
    }
    HWND handle = nullptr;
    std::vector<Step> steps;
};

// The button's drag loop sees the pointer leave and come back, then the release ends it.
TEST_F(Win32WindowTest, ADragFollowsTheMoveMessagesUntilTheButtonIsReleased)
{
    ASSERT_TRUE(window->isOpen());
    ScriptedDrag drag;
    drag.handle = window->getHandle();
    drag.steps = {{WM_MOUSEMOVE, MK_LBUTTON, CPoint(50, 30)}, // out of the button
                  {WM_MOUSEMOVE, MK_LBUTTON, CPoint(10, 10)}, // back in
                  {WM_LBUTTONUP, 0, CPoint(10, 10)}};
    pressKickButton(drag);
    EXPECT_EQ(drag.events, (std::vector<std::string>{"begin 7", "value 1.0", "value 0.0", "value 1.0", "value 0.0",
                                                     "end 7"}));
    EXPECT_TRUE(drag.steps.empty());
    EXPECT_EQ(window->getWin32System().getMouseButtons() & kMouseLeft, 0);
    drag.close();
}

// An editor whose idle is the host's and dispatches no window message, as when the host runs the
// plug-in's idle request: the release arrives while the button's drag loop runs. A loop that waits
// for someone else to dispatch it is let out after kPatience passes, so the test fails, not hangs.
struct HostIdleDrag : EditLog
{
    static constexpr int32_t kPatience = 20;
    void doIdleStuff() override
    {
        if (++passes == 1)
            PostMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        if (passes > kPatience)
            EditLog::doIdleStuff();
    }
    HWND handle = nullptr;
    int32_t passes = 0;
};

TEST_F(Win32WindowTest, ADragEndsAtTheReleaseThoughTheHostsIdleDispatchesNothing)
{
    ASSERT_TRUE(window->isOpen());
    HostIdleDrag drag;
    drag.handle = window->getHandle();
    pressKickButton(drag);
    EXPECT_EQ(drag.passes, 1) << "the loop did not see the release";
    EXPECT_EQ(drag.events, (std::vector<std::string>{"begin 7", "value 1.0", "value 0.0", "end 7"}));
    drag.close();
}

TEST_F(Win32WindowTest, AWheelTurnReachesTheViewUnderThePointerInWindowCoordinates)
{
    ASSERT_TRUE(window->isOpen());
    makeFrame();
    struct WheelView : RecordingView
    {
        using RecordingView::RecordingView;
        bool onWheel(CDrawContext*, const CPoint& where, float distance) override
        {
            at = where;
            turned += distance;
            return true;
        }
        CPoint at;
        float turned = 0;
    };
    auto* wheel = new WheelView(CRect(32, 0, 64, 48), kBlue);
    frame->addView(wheel);
    POINT screen{40, 12};
    ClientToScreen(window->getHandle(), &screen);
    PostMessageW(window->getHandle(), WM_MOUSEWHEEL, WPARAM(uint16_t(-2 * WHEEL_DELTA)) << 16, MAKELPARAM(screen.x, screen.y));
    window->getSystem().processEvents();
    EXPECT_EQ(wheel->at, CPoint(40, 12));
    EXPECT_EQ(wheel->turned, -2.0f);
}

TEST_F(Win32WindowTest, TheClockIsTheSystemsTickCount)
{
    const uint32_t before = GetTickCount();
    const uint32_t ticks = window->getSystem().getTicks();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks - before, 1000u);
}
