/*
 * Checks how a CBitmap draws onto an offscreen window: from a source offset, with a transparent
 * colour, and blended by an alpha value. Each test gets an 8 by 20 window filled black by the
 * fixture, draws through a CDrawContext that lives in an inner block, and releases its bitmap with
 * forget().
 */
#include "CBitmap.h"
#include "CDrawContext.h"
#include "COffscreenWindow.h"
#include "TestBitmaps.h"

#include <gtest/gtest.h>

namespace
{
constexpr CColor kMagenta{255, 0, 255, 255};
constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kGreen{0, 255, 0, 255};

struct BitmapDrawing : testing::Test
{
    COffscreenWindow window{8, 20};

    void SetUp() override { window.fill(kBlackCColor); }
};
} // namespace

TEST_F(BitmapDrawing, CopiesFromTheOffsetAndNothingPastTheBitmapsEnd)
{
    // The window row y is expected to show stripeIndex y + 5: the offset (0, 5) starts the copy at
    // the bitmap's sixth row. The bitmap has only 10 rows, so only window rows 0 to 4 receive any.
    CBitmap* stripes = makeStripes(8, 10);
    {
        CDrawContext context(nullptr, &window);
        stripes->draw(&context, CRect(0, 0, 8, 20), CPoint(0, 5));
    }
    for (int32_t y = 0; y < 5; ++y)
        EXPECT_EQ(stripeIndex(window.getPixel(3, y)), y + 5) << "row " << y;
    // Rows 5 to 19 lie past the bitmap's last row and must keep the fixture's black.
    for (int32_t y = 5; y < 20; ++y)
        EXPECT_EQ(window.getPixel(3, y), kBlackCColor) << "row " << y;
    stripes->forget();
}

TEST_F(BitmapDrawing, TransparentDrawingSkipsOnlyTheTransparentColour)
{
    CBitmap* bitmap = makeSolid(8, 2, kRed);
    bitmap->setPixel(0, 0, kMagenta);
    window.fill(kGreen);
    {
        CDrawContext context(nullptr, &window);
        // With the default transparent colour the magenta pixel is an ordinary colour, so it is
        // drawn.
        bitmap->drawTransparent(&context, CRect(0, 0, 8, 2)); // default: white with alpha 0
        bitmap->setTransparentColor(kMagenta);
        bitmap->drawTransparent(&context, CRect(0, 10, 8, 12));
    }
    EXPECT_EQ(window.getPixel(0, 0), kMagenta);
    // Once magenta is the transparent colour, its pixel leaves the green below, while its red
    // neighbour is still drawn.
    EXPECT_EQ(window.getPixel(0, 10), kGreen);
    EXPECT_EQ(window.getPixel(1, 10), kRed);
    bitmap->forget();
}

TEST_F(BitmapDrawing, AlphaBlendWeighsTheBitmapOverWhatIsThere)
{
    CBitmap* red = makeSolid(8, 1, kRed);
    {
        CDrawContext context(nullptr, &window);
        red->drawAlphaBlend(&context, CRect(0, 0, 8, 1), {}, 127);
        red->drawAlphaBlend(&context, CRect(0, 1, 8, 2), {}, 0);
        red->drawAlphaBlend(&context, CRect(0, 2, 8, 3), {}, 255);
    }
    // Red at alpha 127 over black gives red near 255 * 127 / 255 = 127. Alpha 0 leaves the black
    // untouched, and alpha 255 copies the red exactly.
    EXPECT_NEAR(window.getPixel(4, 0).red, 127, 1);
    EXPECT_EQ(window.getPixel(4, 1), kBlackCColor);
    EXPECT_EQ(window.getPixel(4, 2), kRed);
    red->forget();
}
