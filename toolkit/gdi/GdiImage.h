// A picture in memory on a top-down 32-bit device-independent bitmap, selected into a memory
// device context of its own. Its words are premultiplied 0xAARRGGBB, the format of the core's
// pixel access and of the system's alpha blending.
#pragma once

#include "PixelImage.h"

#include <windows.h>

class GdiImage : public PixelImage
{
public:
    // An image that cannot be made is 0 x 0.
    GdiImage(int32_t width, int32_t height);
    ~GdiImage() override;

    int32_t getWidth() const override { return width; }
    int32_t getHeight() const override { return height; }
    uint32_t* getRow(int32_t y) override;
    // The rows are the bitmap's own memory: nothing to hand back.
    void rowsChanged() override {}

    std::unique_ptr<Painter> createPainter() override;
    bool savePng(const char* path) const override;

    HDC getDC() const { return dc; }

private:
    int32_t width = 0;
    int32_t height = 0;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    uint32_t* bits = nullptr;
};
