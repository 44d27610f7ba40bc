// Numbered bitmaps of the GDI back end are bitmap resources of the module: this program carries
// bitmap 1000, made from resources/bmp01000.png at build time.
#include "CBitmap.h"
#include "ModuleInstance.h"
#include "WicPng.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(GdiResources, LoadsTheBitmapResourceByNumberWithItsAlphaAndIsEmptyWhenMissing)
{
    setModuleInstance(reinterpret_cast<void*>(&setModuleInstance)); // any address inside the module
    auto* found = new CBitmap(1000);
    auto* missing = new CBitmap(1001);
    setModuleInstance(nullptr);

    const WicPicture source = readWicPng(KELVARO_GDI_TEST_PNG);
    ASSERT_EQ(source.width, 3);
    ASSERT_EQ(found->getWidth(), 3);
    ASSERT_EQ(found->getHeight(), 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
        {
            const uint32_t word = source.pixels[size_t(y * 3 + x)];
            const CColor pixel = found->getPixel(x, y);
            EXPECT_EQ(pixel.alpha, word >> 24) << x << "," << y;
            if (pixel.alpha == 0)
                continue;
            EXPECT_NEAR(pixel.red, (word >> 16) & 0xFF, 1) << x << "," << y;
            EXPECT_NEAR(pixel.green, (word >> 8) & 0xFF, 1) << x << "," << y;
            EXPECT_NEAR(pixel.blue, word & 0xFF, 1) << x << "," << y;
        }
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_EQ(missing->getWidth(), 0);
    found->forget();
    missing->forget();
}
