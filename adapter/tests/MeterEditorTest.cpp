// The meter window in the host's plug-in window: its size, a click on the Mono button that
// travels to the host's automation and back, and its bitmaps drawn through the port.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "AdapterHostFixture.h"
#include "CAutomationSeam.h"
#include "CBitmap.h"
#include "COffscreenWindow.h"
#include "CPTAdapterView.h"
#include "CScriptedSystem.h"
#include "MeterControlIndexes.h"
#include "MouseButtons.h"
#include "PTAdapterProcessFactories.h"
#include "PngPixels.h"
#include "ZodizedezWindowLayout.h"

namespace
{
using namespace ZodizedezWindowLayout;

// QuickDraw order: top 0, left 0, bottom kHeight, right kWidth.
constexpr Rect kWindowRect = {0, 0, kHeight, kWidth};

struct SToken
{
    OSType subType;
    FicSDSNameId target;
    // Reading a touch token as a value token would put the wrong field here, so SentTokens reads
    // each token in both layouts.
    SInt32 word;  // touched for a touch, the value for a value
    bool operator==(const SToken&) const = default;
};

class MeterEditor : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        // The bitmap folder must be set before Instantiate, which already builds the view (see the
        // view-rectangle test).
        CBitmap::setResourceFolder(KELVARO_BITMAP_DIR);
        LoadGroup(true);
        fIndex = Instantiate(kStereoType);
        fMonoName = Process(kStereoType, fIndex).ControlNameId(kMono);
    }

    // The set-value tokens the plug-in sent to its controls since the last look.
    std::vector<SToken> SentTokens()
    {
        std::vector<SToken> tokens;
        while (const auto bytes = fSeam.NextToken())
        {
            SFicSDSValueToken token{};
            std::memcpy(&token, bytes->data(), std::min(bytes->size(), sizeof token));
            // Only set-value tokens count, and those of subtype kTokenGIAC are skipped as well.
            if (token.fHead.fType != kTokenSetValue || token.fHead.fSubType == kTokenGIAC)
                continue;
            SFicSDSTouchToken touch{};
            std::memcpy(&touch, bytes->data(), std::min(bytes->size(), sizeof touch));
            const bool isTouch = token.fHead.fSubType == kTokenTouch;
            // Touch tokens keep their touched flag, 1 on press and 0 on release. Value tokens keep
            // the value.
            tokens.push_back({token.fHead.fSubType, token.fHead.fTarget, isTouch ? SInt32(touch.fTouched) : token.fValue});
        }
        return tokens;
    }

    SInt32 MonoValue()
    {
        SInt32 value = 0;
        EXPECT_EQ(host::GetControlValue(kStereoType, fIndex, kMono, &value), 0);
        return value;
    }

    CAutomationSeam fSeam;
    CScriptedSystem fSystem;
    // Members are built in declaration order. The window needs fSystem already constructed, and
    // the port needs the window.
    COffscreenWindow fWindow{kWidth, kHeight, &fSystem};
    SHostGrafPort fPort{&fWindow};
    SInt32 fIndex = 0;
    FicSDSNameId fMonoName = 0;
};

void ExpectTheMeterWindowsViews(CPlugInView& root)
{
    // The root covers the whole window and holds a single adapter view that also covers the window
    // and is enabled.
    EXPECT_EQ(root.GetRect(), kWindowRect);
    ASSERT_EQ(root.GetNumSubviews(), 1u);
    EXPECT_NE(dynamic_cast<CPTAdapterView*>(root.GetSubview(0)), nullptr);
    EXPECT_EQ(root.GetSubview(0)->GetRect(), kWindowRect);
    EXPECT_TRUE(root.GetSubview(0)->IsEnabled());
}

TEST_F(MeterEditor, TheViewRectangleIsTheMeterWindowsBeforeAndAfterTheViewIsMade)
{
    Rect rect{};
    ASSERT_EQ(host::GetViewRect(kStereoType, fIndex, &rect), 0);
    EXPECT_EQ(rect, kWindowRect) << "after: instantiation made the view";
    ExpectTheMeterWindowsViews(*Process(kStereoType, fIndex).GetView());

    // A process made directly, outside the group, must already answer GetViewRect before
    // CreateCPlugInView has built any view.
    std::unique_ptr<CEffectProcess> fresh(NewPTAdapterProcessRTASStereo());
    rect = Rect{};
    ASSERT_EQ(fresh->GetViewRect(&rect), 0);
    EXPECT_EQ(rect, kWindowRect) << "before the view";
    std::unique_ptr<CPlugInView> root(fresh->CreateCPlugInView());
    ASSERT_NE(root, nullptr);
    ExpectTheMeterWindowsViews(*root);
}

TEST_F(MeterEditor, AClickOnMonoTravelsToTheHostsAutomationAndComesBackAsTheControlsValue)
{
    ASSERT_EQ(host::SetViewPort(kStereoType, fIndex, PortOf(fPort)), 0);
    // Discards the tokens from attaching the port, so only the click's tokens are read below.
    SentTokens();
    ASSERT_EQ(MonoValue(), kOff);
    const CRect& button = kMonoSwitch.rect;
    // The button's centre in window coordinates, with h horizontal and v vertical.
    const CPoint centre((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // Scripts the mouse as held left at the centre, so the click's tracking sees a press there.
    fSystem.play({{centre, kMouseLeft}});
    ASSERT_EQ(Click(kStereoType, fIndex, SInt16(centre.h), SInt16(centre.v)), 0);

    const std::vector<SToken> tokens = SentTokens();
    EXPECT_EQ(tokens, (std::vector<SToken>{{kTokenTouch, fMonoName, 1},
                                           {kTokenControlValue, fMonoName, kOn},
                                           {kTokenTouch, fMonoName, 0}}));
    // The click only tells the host. Mono stays off until the host applies the value.
    EXPECT_EQ(MonoValue(), kOff) << "the host applies the change";
    // The host's automation at its idle tick.
    for (const SToken& token : tokens)
        if (token.subType == kTokenControlValue)
        {
            ASSERT_EQ(host::UpdateControlValue(kStereoType, fIndex, kMono, token.word), 0);
        }
    ASSERT_EQ(host::DoIdle(kStereoType, fIndex, nullptr), 0);
    EXPECT_EQ(MonoValue(), kOn);
    char text[32] = {};
    ASSERT_EQ(host::MapControlValToString(kStereoType, fIndex, kMono, MonoValue(), text, 31), 0);
    EXPECT_STREQ(text, "On");
}

TEST_F(MeterEditor, DrawingThroughThePortShowsTheWindowsBitmaps)
{
    // A colour unlikely to be in any bitmap, so a pixel the drawing misses stands out.
    const CColor blank{1, 2, 3, 255};
    ASSERT_EQ(host::SetViewPort(kStereoType, fIndex, PortOf(fPort)), 0);
    fWindow.fill(blank);
    Rect area = kWindowRect;
    ASSERT_EQ(host::Draw(kStereoType, fIndex, &area), 0);

    const PngPixels background(PngPixels::bitmapPath(kBackground));
    ASSERT_TRUE(background.loaded());
    // Places of the background that no control covers: title, scale margin, legend, bottom edge.
    const CPoint uncovered[] = {{5, 5}, {105, 30}, {10, 300}, {200, 400}, {100, 640}, {5, 770}};
    for (const CPoint& point : uncovered)
        EXPECT_EQ(fWindow.getPixel(point.h, point.v), background.at(point.h, point.v)) << point.h << ", " << point.v;

    const PngPixels mono(PngPixels::bitmapPath(kMonoButton));
    ASSERT_TRUE(mono.loaded());
    const CRect& button = kMonoSwitch.rect;
    // The offset of the button's centre from its top-left corner. The window pixel there is
    // compared with the same offset in the button bitmap, which is the off frame.
    const CPoint inButton = {(button.right - button.left) / 2, (button.bottom - button.top) / 2};
    EXPECT_EQ(fWindow.getPixel(button.left + inButton.h, button.top + inButton.v), mono.at(inButton.h, inButton.v))
        << "the Mono button's off frame";
}
} // namespace

// The host's main thread idles and draws the window and switches Mono while its engine renders:
// the meters the editor reads and the values it shows cross from the real-time thread.
TEST_F(MeterEditor, TheWindowIdlesAndDrawsWhileTheEngineRenders)
{
    constexpr size_t kBufferLength = 4096;
    // Buffers 0 and 1 are inputs at 0.5. Buffers 2 and 3 are outputs preset to 9.0, so an output
    // the engine never wrote keeps 9.0.
    std::vector<std::vector<float>> buffers(4, std::vector<float>(kBufferLength, 0.5f));
    buffers[2].assign(kBufferLength, 9.0f);
    buffers[3].assign(kBufferLength, 9.0f);
    std::vector<SRTASConnection> connections;
    for (auto& buffer : buffers)
        connections.push_back({buffer.data()});
    // Port 1 reads buffer 0 and writes buffer 2. Port 2 reads buffer 1 and writes buffer 3.
    for (SInt32 port = 1; port <= 2; ++port)
    {
        ASSERT_EQ(host::ConnectInput(kStereoType, fIndex, port, &connections[size_t(port) - 1]), 0);
        ASSERT_EQ(host::ConnectOutput(kStereoType, fIndex, port, &connections[size_t(port) + 1]), 0);
    }
    ASSERT_EQ(host::SetViewPort(kStereoType, fIndex, PortOf(fPort)), 0);
    RealTime().SetBlockLength(256);
    RealTime().Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    const EventRecord idle{};
    Rect area = kWindowRect;
    // The main thread idles, draws and toggles Mono 100 times while the engine renders on its own
    // thread. Round 99 leaves Mono on.
    for (SInt32 round = 0; round < 100; ++round)
    {
        ASSERT_EQ(host::DoIdle(kStereoType, fIndex, &idle), 0);
        ASSERT_EQ(host::Draw(kStereoType, fIndex, &area), 0);
        ASSERT_EQ(host::SetControlValue(kStereoType, fIndex, kMono, round % 2 ? kOn : kOff), 0);
    }
    // The engine has up to ten seconds to finish 20 blocks of 256 samples before it is stopped.
    ASSERT_TRUE(RealTime().WaitForBlocks(20, std::chrono::seconds(10)));
    RealTime().Stop();
    // The port is taken away only after the engine has stopped.
    EXPECT_EQ(host::SetViewPort(kStereoType, fIndex, nullptr), 0);

    // With both inputs at 0.5, the first sample of both outputs must also read 0.5.
    EXPECT_EQ(buffers[2][0], 0.5f);
    EXPECT_EQ(buffers[3][0], 0.5f);
}
