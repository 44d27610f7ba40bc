// The editor's child window on Windows, in real windows: the class all editor hosts share, the
// child's place from the port's origin as the host platform library reports it, its life with
// the port, and a failed creation reported to the host.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdapterHostFixture.h"
#include "AdapterModuleHandle.h"
#include "CRecordingEditor.h"
#include "DigiExtPorts.h"

namespace
{
constexpr const char* kChildClass = "TemplateLocal";
constexpr const char* kChildTitle = "Plug-In Window";

// A top-level window of the host, as the port's native window.
class CHostTestWindow
{
public:
    CHostTestWindow()
        : fWindow(CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~CHostTestWindow() { DestroyWindow(fWindow); }
    CHostTestWindow(const CHostTestWindow&) = delete;
    CHostTestWindow& operator=(const CHostTestWindow&) = delete;

    HWND Handle() const { return fWindow; }
    // The editor's child window, or null.
    HWND Child() const { return FindWindowExA(fWindow, nullptr, kChildClass, kChildTitle); }

private:
    HWND fWindow;
};

struct SPlace
{
    LONG x, y, width, height;
    bool operator==(const SPlace&) const = default;
};

SPlace PlaceInParent(HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool ClassRegistered()
{
    WNDCLASSEXA found{};
    found.cbSize = sizeof found;
    return GetClassInfoExA(GetModuleHandleA(nullptr), kChildClass, &found) != FALSE;
}

class WinEditorWindow : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        gPTAdapterModuleHandle = GetModuleHandleA(nullptr);
        CRecordingEditor::Log().clear();
        CAdapterHostFixture::SetUp();
        ASSERT_NE(fHost.Handle(), nullptr);
        fIndex = Instantiate(kStereoType);
    }
    void TearDown() override
    {
        CAdapterHostFixture::TearDown();
        gPTAdapterModuleHandle = nullptr;
    }

    ComponentResult SetPort(SDigiExtPort* port)
    {
        return host::SetViewPort(kStereoType, fIndex, reinterpret_cast<GrafPtr>(port));
    }

    static size_t CallsNamed(const std::string& name)
    {
        const std::vector<std::string> calls = CRecordingEditor::CallNames();
        return size_t(std::count(calls.begin(), calls.end(), name));
    }

    CHostTestWindow fHost;
    SInt32 fIndex = 0;
};

TEST_F(WinEditorWindow, TwoEditorHostsShareTheClassAndTheSecondToGoUnregistersIt)
{
    const SInt32 second = Instantiate(kStereoType);
    Rect rect{};
    ASSERT_EQ(host::GetViewRect(kStereoType, fIndex, &rect), 0);
    ASSERT_EQ(host::GetViewRect(kStereoType, second, &rect), 0);
    EXPECT_TRUE(ClassRegistered());
    ASSERT_EQ(host::FreeProcess(kStereoType, fIndex), 0);
    EXPECT_TRUE(ClassRegistered()) << "the second editor host still needs it";
    ASSERT_EQ(host::FreeProcess(kStereoType, second), 0);
    EXPECT_FALSE(ClassRegistered());
}

// An origin at or before the corner on both axes moves the child the other way: first is
// vertical, second horizontal.
TEST_F(WinEditorWindow, ThePortsOriginPlacesTheChildWindowWithTheEditorsSize)
{
    const struct
    {
        Point origin;
        LONG x, y;
    } cases[] = {
        {{-20, -30}, 30, 20},
        {{5, -30}, 0, 0},
        {{-20, 7}, 0, 0},
        {{0, 0}, 0, 0},
        {{0, -12}, 12, 0},
    };
    for (const auto& place : cases)
    {
        SDigiExtPort port{fHost.Handle(), place.origin};
        ASSERT_EQ(SetPort(&port), 0);
        HWND child = fHost.Child();
        ASSERT_NE(child, nullptr) << place.origin.v << ", " << place.origin.h;
        EXPECT_EQ(PlaceInParent(child), (SPlace{place.x, place.y, CRecordingEditor::kWidth, CRecordingEditor::kHeight}))
            << place.origin.v << ", " << place.origin.h;
        EXPECT_TRUE(IsWindowVisible(child) || !IsWindowVisible(fHost.Handle()));
        EXPECT_NE(GetWindow(child, GW_CHILD), nullptr) << "the editor's own window inside the child";
    }
    ASSERT_EQ(SetPort(nullptr), 0);
}

TEST_F(WinEditorWindow, TheEditorOpensInTheChildAndClosingThePortDestroysIt)
{
    SDigiExtPort port{fHost.Handle(), {0, 0}};
    ASSERT_EQ(SetPort(&port), 0);
    ASSERT_NE(fHost.Child(), nullptr);
    EXPECT_EQ(CallsNamed("open"), 1u);
    ASSERT_EQ(SetPort(nullptr), 0);
    EXPECT_EQ(fHost.Child(), nullptr);
    EXPECT_EQ(CallsNamed("close"), 1u) << "a second close without a child window does not reach the editor";
}

// The system's error for the creation reaches the host; the next port still gets its editor.
TEST_F(WinEditorWindow, AChildWindowThatCannotBeMadeIsTheHostsErrorAndTheNextPortWorks)
{
    HWND gone = CreateWindowExA(0, "STATIC", "gone", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    DestroyWindow(gone);
    SDigiExtPort broken{gone, {0, 0}};
    EXPECT_EQ(SetPort(&broken), ComponentResult(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(CallsNamed("open"), 0u);

    SDigiExtPort port{fHost.Handle(), {0, 0}};
    ASSERT_EQ(SetPort(&port), 0);
    EXPECT_NE(fHost.Child(), nullptr);
    EXPECT_EQ(CallsNamed("open"), 1u);
    ASSERT_EQ(SetPort(nullptr), 0);
}
} // namespace
