// Text through GDI: the standard fonts are Arial in the Windows sizes, with Arial's widths (under
// wine a metric-compatible font must stand in for it), drawn with the text colour's alpha,
// aligned within and clipped to their rectangle.
#include "CDrawContext.h"
#include "COffscreenWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

namespace
{
constexpr CColor kNone{0, 0, 0, 0};

// The columns of a row band that text touched.
struct Ink
{
    int32_t left = -1;
    int32_t right = -1;
    int32_t pixels = 0;
};

Ink inkIn(const COffscreenWindow& window, const CRect& area)
{
    Ink ink;
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x)
            if (window.getPixel(x, y).alpha != 0)
            {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ++ink.pixels;
            }
    return ink;
}
} // namespace

TEST(GdiText, StandardFontSizesAreTheWindowsOnes)
{
    EXPECT_EQ(standardFontSize(kFontSmall), 11);
    EXPECT_EQ(standardFontSize(kFontSmaller), 10);
}

// Advance widths in Arial's design units of 2048 to the em: W 1933, i 455.
TEST(GdiText, TextHasArialsWidths)
{
    COffscreenWindow window(4, 4);
    CDrawContext context(nullptr, &window);
    context.setFont(kFontNormal, 200);
    const double expected = 5 * 1933 * 200 / 2048.0 + 5 * 455 * 200 / 2048.0;
    EXPECT_NEAR(context.getStringWidth("WWWWWiiiii"), expected, expected * 0.01);
}

// Not a fallback that happens to be close: the font the system gives for Arial is Arial itself,
// or under wine Liberation Sans, made its substitute in the prefix (scripts/wine-arial.sh).
TEST(GdiText, ArialIsArialOrLiberationSansByName)
{
    for (const LONG weight : {FW_NORMAL, FW_BOLD})
    {
        HFONT font = CreateFontW(-10, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, font);
        std::vector<char> metrics(GetOutlineTextMetricsA(dc, 0, nullptr));
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(metrics.data());
        const bool read = !metrics.empty() && GetOutlineTextMetricsA(dc, UINT(metrics.size()), outline) != 0;
        const std::string family = read ? metrics.data() + reinterpret_cast<uintptr_t>(outline->otmpFamilyName) : "";
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(font);
        EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << weight << ": " << family;
    }
}

TEST(GdiText, AlignsWithinTheRectangleAndKeepsTheColoursAlpha)
{
    const CRect box(0, 0, 120, 20);
    const TextAlignment alignments[] = {kAlignLeft, kAlignCenter, kAlignRight};
    Ink inks[3];
    for (int i = 0; i < 3; ++i)
    {
        COffscreenWindow window(120, 20);
        window.fill(kNone);
        {
            CDrawContext context(nullptr, &window);
            context.setFont(kFontSmaller);
            context.setFontColor(CColor{255, 255, 255, 255});
            context.drawString("-12.3 dB", box, false, alignments[i]);
        }
        inks[i] = inkIn(window, box);
        ASSERT_GT(inks[i].pixels, 20) << i;
        if (i == 1)
        {
            int32_t opaque = 0;
            for (int32_t y = 0; y < 20; ++y)
                for (int32_t x = 0; x < 120; ++x)
                    opaque += window.getPixel(x, y) == CColor{255, 255, 255, 255};
            EXPECT_GT(opaque, 10); // the strokes' cores are the colour itself
        }
    }
    EXPECT_LE(inks[0].left, 1);
    EXPECT_GE(inks[2].right, 119);
    EXPECT_NEAR((inks[1].left + inks[1].right) / 2.0, 60, 2);
    EXPECT_NEAR(inks[1].right - inks[1].left, inks[0].right - inks[0].left, 1);
}

TEST(GdiText, StaysInsideItsRectangle)
{
    COffscreenWindow window(60, 30);
    window.fill(kNone);
    {
        CDrawContext context(nullptr, &window);
        context.setFont(kFontSmall, 0, kFaceBold);
        context.drawString("www.example.com", CRect(10, 10, 40, 20), false, kAlignCenter);
    }
    const Ink outside = inkIn(window, CRect(0, 0, 60, 10));
    EXPECT_EQ(outside.pixels, 0);
    EXPECT_EQ(inkIn(window, CRect(0, 20, 60, 30)).pixels, 0);
    EXPECT_EQ(inkIn(window, CRect(0, 10, 10, 20)).pixels, 0);
    EXPECT_EQ(inkIn(window, CRect(40, 10, 60, 20)).pixels, 0);
    EXPECT_GT(inkIn(window, CRect(10, 10, 40, 20)).pixels, 20);
}
