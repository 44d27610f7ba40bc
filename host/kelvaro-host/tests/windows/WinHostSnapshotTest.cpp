// kelvaro-host.exe --snapshot against the Linux program's picture of the same state: the window
// after a full-scale sine (per channel, and combined with Link on) and after silence. The
// references were taken by the Linux kelvaro-host (run Kelvaro.bundle INPUT [--set Link=On]
// --snapshot) with the same sox-made inputs. Bitmaps, bars, lamps and buttons must match pixel
// for pixel; text is Arial at the Windows size there and Liberation Sans at the Mac size here,
// so its areas compare by where the ink lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "CRect.h"
#include "CWinModule.h"
#include "WicPng.h"
#include "WinHostProgram.h"

namespace
{
const std::string kModule = ProgramFolder() + KELVARO_WINDOWS_MODULE_FILE;
const std::string kTestData = ProgramFolder() + "test-data\\";

// The text areas of a layout: the level read-outs, the information text and the layout's own
// dynamic-range read-outs.
std::vector<CRect> TextAreas(std::initializer_list<CRect> rangeReadouts)
{
    std::vector<CRect> areas = {
        {28, 102, 63, 116}, {150, 102, 185, 116}, {28, 646, 64, 660}, {147, 646, 183, 660}, {24, 746, 188, 759},
    };
    areas.insert(areas.end(), rangeReadouts);
    return areas;
}
const std::vector<CRect> kPerChannelText = TextAreas({{68, 100, 104, 117}, {105, 100, 141, 117}});
const std::vector<CRect> kLinkedText = TextAreas({{86, 100, 122, 117}});

bool InText(const std::vector<CRect>& areas, int32_t x, int32_t y)
{
    return std::any_of(areas.begin(), areas.end(), [&](const CRect& area) { return area.pointInside(CPoint(x, y)); });
}

uint32_t Pixel(const WicPicture& picture, int32_t x, int32_t y)
{
    return picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
}

// The bright (text) pixels of an area: how many, their centre and their horizontal extent.
struct SInk
{
    int32_t count = 0;
    double x = 0, y = 0;
    int32_t left = 0, right = 0;
};

SInk InkIn(const WicPicture& picture, const CRect& area)
{
    SInk ink{0, 0, 0, area.right, area.left};
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x)
        {
            const uint32_t pixel = Pixel(picture, x, y);
            if (((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3 <= 128)
                continue;
            ++ink.count;
            ink.x += x;
            ink.y += y;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    if (ink.count > 0)
    {
        ink.x /= ink.count;
        ink.y /= ink.count;
    }
    return ink;
}

// A state of the window: an input played with some settings, and the Linux program's picture of
// it, data/linux-window-<picture>.png.
struct SWindowState
{
    std::string fPicture;
    std::string fInput;
    std::vector<std::string> fSettings;
    std::vector<CRect> fTextAreas;
};

void PrintTo(const SWindowState& state, std::ostream* out)
{
    *out << state.fPicture;
}

class WinHostSnapshot : public testing::TestWithParam<SWindowState>
{
protected:
    CScratchFolder fFolder;
};

TEST_P(WinHostSnapshot, ShowsWhatTheLinuxWindowShows)
{
    const SWindowState& state = GetParam();
    const std::string picture = fFolder / "window.png";
    std::vector<std::string> arguments = {"run", kModule, kTestData + state.fInput + ".wav", "--snapshot", picture};
    arguments.insert(arguments.end(), state.fSettings.begin(), state.fSettings.end());
    const SWinHostOutcome outcome = RunWinHost(arguments);
    ASSERT_EQ(outcome.fExitStatus, 0u) << outcome.fOutput;
    const WicPicture windows = readWicPng(picture.c_str());
    const WicPicture linux = readWicPng((std::string(KELVARO_LINUX_SNAPSHOTS) + "/linux-window-" + state.fPicture + ".png").c_str());
    ASSERT_EQ(windows.width, linux.width);
    ASSERT_EQ(windows.height, linux.height);
    ASSERT_FALSE(linux.pixels.empty());

    size_t different = 0;
    for (int32_t y = 0; y < linux.height; ++y)
        for (int32_t x = 0; x < linux.width; ++x)
            different += !InText(state.fTextAreas, x, y) && (Pixel(windows, x, y) & 0xFFFFFF) != (Pixel(linux, x, y) & 0xFFFFFF);
    EXPECT_EQ(different, 0u) << "pixels outside the text differ";

    // The same text in a font a point larger: centred within 2.5 px across and 1.5 px down,
    // ending within 4 px, with at least 80 % and at most twice the ink.
    for (const CRect& area : state.fTextAreas)
    {
        const SInk expected = InkIn(linux, area), drawn = InkIn(windows, area);
        const std::string where = std::to_string(area.left) + ", " + std::to_string(area.top);
        ASSERT_EQ(drawn.count > 0, expected.count > 0) << where;
        EXPECT_NEAR(drawn.x, expected.x, 2.5) << where;
        EXPECT_NEAR(drawn.y, expected.y, 1.5) << where;
        EXPECT_NEAR(drawn.left, expected.left, 4) << where;
        EXPECT_NEAR(drawn.right, expected.right, 4) << where;
        EXPECT_GE(drawn.count, expected.count * 8 / 10) << where;
        EXPECT_LE(drawn.count, expected.count * 2) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(AfterInput, WinHostSnapshot,
                         testing::Values(SWindowState{"full-scale-sine", "full-scale-sine", {}, kPerChannelText},
                                         SWindowState{"silence", "silence", {}, kPerChannelText},
                                         SWindowState{"full-scale-sine-link", "full-scale-sine", {"--set", "Link=On"},
                                                      kLinkedText}),
                         [](const testing::TestParamInfo<SWindowState>& info) {
                             std::string name = info.param.fPicture;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });
} // namespace
