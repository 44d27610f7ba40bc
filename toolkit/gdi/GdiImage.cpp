/*
 * Backs a PixelImage with a 32-bit DIB section selected into its own memory DC. The core writes
 * the bits directly while GDI draws through the DC. Saving to PNG converts the premultiplied words
 * to straight alpha before passing them to WIC.
 */
#include "GdiImage.h"

#include "GdiPainter.h"
#include "PixelAccess.h"
#include "WicPng.h"

#include <vector>

GdiImage::GdiImage(int32_t requestedWidth, int32_t requestedHeight)
{
    // Non-positive sizes leave every handle null and the image 0 x 0.
    if (requestedWidth <= 0 || requestedHeight <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = requestedWidth;
    info.bmiHeader.biHeight = -requestedHeight; // top-down: row 0 first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    dc = CreateCompatibleDC(nullptr);
    bitmap = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0) : nullptr;
    if (!bitmap)
        return;
    // The DC's original bitmap is kept so the destructor can select it back before deleting ours.
    previousBitmap = SelectObject(dc, bitmap);
    bits = static_cast<uint32_t*>(memory); // a new section is all zeros: transparent black
    width = requestedWidth;
    height = requestedHeight;
}

GdiImage::~GdiImage()
{
    if (previousBitmap)
        SelectObject(dc, previousBitmap);
    if (bitmap)
        DeleteObject(bitmap);
    if (dc)
        DeleteDC(dc);
}

uint32_t* GdiImage::getRow(int32_t y)
{
    GdiFlush(); // drawing may still be queued
    // Rows sit exactly width words apart, since 32-bit rows need no padding. The size_t arithmetic
    // avoids int overflow on large images.
    return bits + size_t(y) * size_t(width);
}

std::unique_ptr<Painter> GdiImage::createPainter()
{
    return std::make_unique<GdiPainter>(*this);
}

bool GdiImage::savePng(const char* path) const
{
    if (!bits)
        return false;
    GdiFlush();
    std::vector<uint32_t> straight(size_t(width) * size_t(height));
    for (size_t i = 0; i < straight.size(); ++i)
    {
        const CColor colour = unpremultiply(bits[i]);
        straight[i] = uint32_t(colour.alpha) << 24 | uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | colour.blue;
    }
    return writeWicPng(path, width, height, straight.data());
}
