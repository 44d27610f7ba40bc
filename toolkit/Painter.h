// What a drawing back end does on one surface (a window, or an image in memory) for as long as
// one CDrawContext draws on it. The core decides what to draw and where; the back end only
// puts it on the surface. Rectangles reaching a painter are never empty.
#pragma once

#include "CColor.h"
#include "CPoint.h"
#include "CRect.h"

#include <cstddef>
#include <cstdint>

class PixelImage;

// A standard font as the back end draws it: size in pixels, CFontFace bits.
struct FontChoice
{
    double size = 12;
    int32_t face = 0;
};

// How far the font reaches above and below the baseline, in pixels.
struct FontExtents
{
    double ascent = 0;
    double descent = 0;
};

class Painter
{
public:
    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    // Everything drawn has reached the surface once the painter is gone.
    virtual ~Painter() = default;

    virtual void fillRect(const CRect& rect, const CColor& colour) = 0;
    // A one-pixel outline just inside rect.
    virtual void frameRect(const CRect& rect, const CColor& colour) = 0;
    // Replaces every pixel of the surface, alpha included.
    virtual void clear(const CColor& colour) = 0;

    virtual FontExtents getFontExtents(const FontChoice& font) = 0;
    virtual double getStringWidth(const char* text, const FontChoice& font) = 0;
    // The text starts at x on the baseline.
    virtual void drawString(const char* text, double x, double baseline, const FontChoice& font,
                            const CColor& colour) = 0;

    // Restricts drawing to the union of the rectangles until the matching restoreClip.
    virtual void saveClip(const CRect* rects, size_t count) = 0;
    virtual void restoreClip() = 0;

    // Draws into rect the part of image that starts at offset, with opacity alpha (255: as it is);
    // only pixels that lie within the image are drawn. The image comes from the same back end.
    virtual void drawImage(PixelImage& image, const CRect& rect, const CPoint& offset, uint8_t alpha) = 0;
};
