// A picture in memory made by the drawing back end: bitmaps, offscreen contexts and offscreen
// windows keep their pixels in one. The core reads and writes the pixels directly as 32-bit
// premultiplied ARGB words (PixelAccess.h), a Painter draws onto it, and another Painter draws it.
#pragma once

#include <cstdint>
#include <memory>

class Painter;

class PixelImage
{
public:
    PixelImage() = default;
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;
    virtual ~PixelImage() = default;

    virtual int32_t getWidth() const = 0;
    virtual int32_t getHeight() const = 0;
    // Row y (0 <= y < height) with everything drawn so far; after writing into rows, call
    // rowsChanged before drawing on or with the image again.
    virtual uint32_t* getRow(int32_t y) = 0;
    virtual void rowsChanged() = 0;

    // Never null.
    virtual std::unique_ptr<Painter> createPainter() = 0;
    virtual bool savePng(const char* path) const = 0;
};
