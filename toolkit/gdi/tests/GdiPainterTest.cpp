// GDI drawing on images in memory: every colour lands with its alpha, clips hold, and what is
// saved as PNG reads back the same through the system's imaging component.
#include "CDrawContext.h"
#include "COffscreenContext.h"
#include "COffscreenWindow.h"
#include "WicPng.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
constexpr CColor kRed{255, 0, 0, 255};
// Alpha 128 of 255 is about half coverage.
constexpr CColor kHalfBlue{0, 0, 255, 128};
constexpr CColor kNone{0, 0, 0, 0};
} // namespace

TEST(GdiPainter, FillsOpaqueAndTranslucentRectanglesWithTheirAlphaOverTransparency)
{
    // The window is 8 by 4: the left half gets the opaque red and the right half the translucent
    // blue.
    COffscreenWindow window(8, 4);
    window.fill(kNone);
    {
        CDrawContext context(nullptr, &window);
        context.setFillColor(kRed);
        context.fillRect(CRect(0, 0, 4, 4));
        context.setFillColor(kHalfBlue);
        context.fillRect(CRect(4, 0, 8, 4));
    }
    EXPECT_EQ(window.getPixel(0, 0), kRed);
    EXPECT_EQ(window.getPixel(3, 3), kRed);
    // Over a fully transparent pixel, source-over leaves just the source: alpha 128 and full blue.
    // The tolerance of 1 allows rounding when the stored colour is premultiplied and read back.
    const CColor blended = window.getPixel(5, 2);
    EXPECT_EQ(blended.alpha, 128);
    EXPECT_NEAR(blended.blue, 255, 1);
    EXPECT_EQ(blended.red, 0);
}

TEST(GdiPainter, FramesTheOutlineJustInsideTheRectangleOnce)
{
    COffscreenWindow window(6, 5);
    window.fill(kNone);
    {
        CDrawContext context(nullptr, &window);
        context.setFrameColor(kHalfBlue);
        // Right and bottom are exclusive, so the outline covers columns 1 and 4 and rows 1 and 3.
        context.drawRect(CRect(1, 1, 5, 4));
    }
    // A corner painted twice would reach alpha of about 128 + 128 * 127 / 255 = 192 instead of
    // 128.
    for (const CPoint edge : {CPoint(1, 1), CPoint(4, 1), CPoint(1, 3), CPoint(4, 3), CPoint(2, 1), CPoint(1, 2)})
        EXPECT_EQ(window.getPixel(edge.h, edge.v).alpha, 128) << edge.h << "," << edge.v; // corners blended once
    // The interior at (2, 2) and the pixels outside the outline must stay transparent.
    EXPECT_EQ(window.getPixel(2, 2), kNone);
    EXPECT_EQ(window.getPixel(0, 0), kNone);
    EXPECT_EQ(window.getPixel(5, 4), kNone);
}

TEST(GdiPainter, ClearReplacesAlphaOnlyWithinTheClip)
{
    COffscreenContext offscreen(nullptr, 4, 1, kRed);
    const CRect clip(1, 0, 3, 1);
    offscreen.saveClip(clip);
    // clear replaces the pixels, alpha included, rather than blending over them, but only inside
    // the saved clip of columns 1 and 2.
    offscreen.clear(kNone);
    offscreen.restoreClip();
    COffscreenWindow copy(4, 1); // starts transparent
    {
        CDrawContext context(nullptr, &copy);
        // The offscreen picture is copied into a window so its pixels can be read with getPixel.
        offscreen.copyFrom(&context, CRect(0, 0, 4, 1), CPoint());
    }
    EXPECT_EQ(copy.getPixel(0, 0), kRed);
    EXPECT_EQ(copy.getPixel(1, 0), kNone);
    EXPECT_EQ(copy.getPixel(2, 0), kNone);
    EXPECT_EQ(copy.getPixel(3, 0), kRed);
}

TEST(GdiPainter, ClipsToTheUnionOfRectanglesAndNothingWithNone)
{
    COffscreenWindow window(6, 1); // starts transparent
    {
        CDrawContext context(nullptr, &window);
        const CRect parts[] = {CRect(0, 0, 1, 1), CRect(4, 0, 5, 1)};
        context.setFillColor(kRed);
        context.saveClip(parts, 2);
        context.fillRect(CRect(0, 0, 6, 1));
        context.restoreClip();
        // A clip made of zero rectangles admits nothing, so this second full-width fill leaves the
        // row as it is.
        context.saveClip(parts, 0);
        context.fillRect(CRect(0, 0, 6, 1));
        context.restoreClip();
    }
    // Only columns 0 and 4, the two clip parts, received red.
    const CColor expected[] = {kRed, kNone, kNone, kNone, kRed, kNone};
    for (int32_t x = 0; x < 6; ++x)
        EXPECT_EQ(window.getPixel(x, 0), expected[x]) << x;
}

TEST(GdiPainter, SavedPngReadsBackWithTheSamePixels)
{
    COffscreenWindow window(3, 2); // starts transparent
    {
        CDrawContext context(nullptr, &window);
        context.setFillColor(kRed);
        context.fillRect(CRect(0, 0, 1, 2));
        context.setFillColor(kHalfBlue);
        context.fillRect(CRect(1, 1, 3, 2));
    }
    const std::string path = ::testing::TempDir() + "kelvaro-gdi-save.png";
    ASSERT_TRUE(window.savePng(path.c_str()));
    const WicPicture read = readWicPng(path.c_str());
    // The file is removed before the asserts so a failing check leaves nothing behind.
    std::remove(path.c_str());
    ASSERT_EQ(read.width, 3);
    ASSERT_EQ(read.height, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
        {
            // readWicPng stores rows top to bottom, so pixel (x, y) is at y * width + x.
            const uint32_t word = read.pixels[size_t(y * 3 + x)];
            const CColor expected = window.getPixel(x, y);
            EXPECT_EQ(word >> 24, expected.alpha) << x << "," << y;
            // Colour is compared only where alpha is nonzero, because premultiplying a fully
            // transparent pixel discards its colour.
            if (expected.alpha != 0)
            {
                EXPECT_EQ(CColor({uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)}), expected);
            }
        }
}

TEST(GdiPainter, SavingToAFolderThatDoesNotExistFails)
{
    COffscreenWindow window(2, 2); // starts transparent
    // The folder does not exist, so savePng must report false rather than succeed.
    EXPECT_FALSE(window.savePng("Z:/no/such/folder/kelvaro.png"));
}
