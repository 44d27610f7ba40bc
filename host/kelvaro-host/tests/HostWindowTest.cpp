// run --window on a private X server: a click on the real window reaches the plug-in through the
// routine table while the audio plays, and the program ends when its window is gone, however
// the user closes it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "HostProgram.h"
#include "XvfbServer.h"

namespace
{
pid_t StartHost(const std::string& display, const std::vector<std::string>& arguments, const std::string& output)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("DISPLAY", display.c_str(), 1);
    if (std::freopen(output.c_str(), "w", stdout) == nullptr)
        _exit(126);
    std::vector<char*> argv{const_cast<char*>(KELVARO_HOST_PROGRAM)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// The first top-level window that appears on the display.
xcb_window_t WaitForWindow(xcb_connection_t* connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        const xcb_window_t window = tree != nullptr && xcb_query_tree_children_length(tree) > 0
                                        ? xcb_query_tree_children(tree)[0]
                                        : 0;
        std::free(tree);
        if (window != 0)
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

void Click(xcb_connection_t* connection, xcb_window_t window, SInt16 x, SInt16 y)
{
    xcb_button_press_event_t press{};
    press.response_type = XCB_BUTTON_PRESS;
    press.detail = 1;
    press.event = window;
    press.event_x = x;
    press.event_y = y;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_BUTTON_PRESS, reinterpret_cast<const char*>(&press));
    xcb_flush(connection);
}
// How the test ends the window: as a window manager's close button does, by unmapping or
// destroying it from another client, or by ending the X server under it.
enum class EClose
{
    eDeleteMessage,
    eUnmap,
    eDestroy,
    eServerEnds
};

void CloseWindow(xcb_connection_t* connection, xcb_window_t window, EClose close)
{
    if (close == EClose::eUnmap)
        xcb_unmap_window(connection, window);
    else if (close == EClose::eDestroy)
        xcb_destroy_window(connection, window);
    else if (close == EClose::eDeleteMessage)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
}

// The child's status once it ended, or -1 when it was still running at the deadline.
int WaitForExit(pid_t child, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct SClick
{
    SInt16 fX, fY;
};

struct SWindowRun
{
    int fExitStatus = -1;  // -1 too when the program outlived its window by seconds
    std::string fOut;
};

// Runs the host with the given arguments on a private X server, clicks once at each point with
// a pause before and after, then closes the window.
SWindowRun RunWindow(const std::vector<std::string>& arguments, const std::vector<SClick>& clicks, EClose close,
                     const CScratchFolder& folder)
{
    constexpr auto kPause = std::chrono::milliseconds(300);
    constexpr auto kEndAfterClosing = std::chrono::seconds(5);
    SWindowRun run;
    pid_t host = -1;
    {
        XvfbServer server;
        if (!server.isRunning())
            return {};
        host = StartHost(server.getDisplay(), arguments, folder / "out.txt");
        xcb_connection_t* connection = xcb_connect(server.getDisplay().c_str(), nullptr);
        const xcb_window_t window = WaitForWindow(connection);
        if (window != 0)
        {
            for (const SClick& click : clicks)
            {
                std::this_thread::sleep_for(kPause);
                Click(connection, window, click.fX, click.fY);
            }
            std::this_thread::sleep_for(kPause);
            CloseWindow(connection, window, close);
        }
        if (close != EClose::eServerEnds)
            run.fExitStatus = WaitForExit(host, kEndAfterClosing);
        xcb_disconnect(connection);
    }
    if (close == EClose::eServerEnds)
        run.fExitStatus = WaitForExit(host, std::chrono::seconds(60));
    else if (run.fExitStatus == -1)
        WaitForExit(host, std::chrono::seconds(60));
    std::ifstream out(folder / "out.txt");
    run.fOut.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    return run;
}

SWindowRun RunWindowWithOneClick(const std::string& bundle, SInt16 x, SInt16 y, const CScratchFolder& folder)
{
    return RunWindow({"run", bundle, "--window", "--snapshot", folder / "after.png"}, {{x, y}}, EClose::eServerEnds,
                     folder);
}
} // namespace

TEST(HostWindow, ClickInTheRealWindowReachesThePlugInAndClosingEndsTheRun)
{
    const CScratchFolder folder;
    EXPECT_EQ(RunWindowWithOneClick(KELVARO_PASSTHROUGH_BUNDLE, 10, 10, folder).fExitStatus, 0);
    EXPECT_EQ(ReadPicture(folder / "after.png").Centre(), kFixtureRed) << "the click did not reach the view";
}

// The whole way of a user's click: the window, the routine table, the adapter's view, the
// meter's editor, the effect's callback, the automation's tokens and back to the control.
TEST(HostWindow, ClickOnTheMeterWindowsMonoButtonSwitchesMono)
{
    const CScratchFolder folder;
    const SWindowRun run = RunWindowWithOneClick(KELVARO_METER_BUNDLE, 107, 705, folder);
    EXPECT_EQ(run.fExitStatus, 0);
    EXPECT_NE(run.fOut.find("controls: Mono = On, Link = Off"), std::string::npos) << run.fOut;
}

// At the pace of a sound card the 20 s demonstration would outlast the test: the run ends with
// its window, and keeps what it rendered until then.
TEST(HostWindow, ClosingTheWindowWhileTheAudioPlaysEndsTheRun)
{
    for (const EClose close : {EClose::eDeleteMessage, EClose::eUnmap, EClose::eDestroy})
    {
        const CScratchFolder folder;
        const SWindowRun run = RunWindow({"run", KELVARO_PASSTHROUGH_BUNDLE, "--window", "--realtime", "--output",
                                          folder / "played.wav"},
                                         {}, close, folder);
        EXPECT_EQ(run.fExitStatus, 0) << "closed by way " << int(close);
        EXPECT_NE(run.fOut.find("stopped when the window was closed, after "), std::string::npos) << run.fOut;
        const SAudio played = AudioFiles::Read(folder / "played.wav");
        EXPECT_GT(played.Frames(), 0u);
        EXPECT_LT(played.Frames(), size_t(5 * 44100));
    }
}

// Mono switched from the window part way through: the audio after the click is the mono sum,
// the audio before it is not.
TEST(HostWindow, AClickWhileTheAudioPlaysChangesTheAudioFromThenOn)
{
    const CScratchFolder folder;
    AudioFiles::Write(folder / "long.wav", TwoSines(30 * 44100));
    const SWindowRun run = RunWindow({"run", KELVARO_METER_BUNDLE, folder / "long.wav", "--window", "--realtime",
                                      "--output", folder / "played.wav"},
                                     {{107, 705}}, EClose::eDeleteMessage, folder);
    ASSERT_EQ(run.fExitStatus, 0);
    EXPECT_NE(run.fOut.find("controls: Mono = On"), std::string::npos) << run.fOut;
    const SAudio played = AudioFiles::Read(folder / "played.wav");
    ASSERT_GT(played.Frames(), size_t(44100 / 2));
    constexpr size_t kStretch = 4410;  // 0.1 s
    const auto framesWhoseSidesDiffer = [&played](size_t first) {
        size_t differing = 0;
        for (size_t frame = first; frame < first + kStretch; ++frame)
            differing += played.fChannels[0][frame] != played.fChannels[1][frame];
        return differing;
    };
    EXPECT_GT(framesWhoseSidesDiffer(0), kStretch * 9 / 10) << "mono from the start";
    EXPECT_EQ(framesWhoseSidesDiffer(played.Frames() - kStretch), 0u) << "still stereo at the end: the click waited";
}
