// A window that is only an image in memory, owned by its caller: everything runs headless, and
// the caller reads the pixels or saves them as PNG. Without a system of its own choosing it
// reports no mouse and the monotonic clock.
#pragma once

#include "CClockSystem.h"
#include "CColor.h"
#include "CWindow.h"
#include "PixelImage.h"

class COffscreenWindow : public CWindow
{
public:
    COffscreenWindow(int32_t width, int32_t height, CSystem* system = nullptr);

    std::unique_ptr<Painter> createPainter() override;
    int32_t getWidth() const override { return image->getWidth(); }
    int32_t getHeight() const override { return image->getHeight(); }

    void fill(const CColor& colour);
    // The pixel at (x, y); transparent black outside the image.
    CColor getPixel(int32_t x, int32_t y) const;
    bool savePng(const char* path) const;

private:
    CClockSystem clock;
    std::unique_ptr<PixelImage> image;
};
