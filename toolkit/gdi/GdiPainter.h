// Drawing with GDI on a GdiImage. Every colour reaches the image through alpha blending, so the
// alpha channel stays right (GDI's own fills and text leave it undefined): rectangles are a
// one-pixel swatch stretched, text is drawn by GDI as a coverage mask first.
#pragma once

#include "GdiFonts.h"
#include "GdiImage.h"
#include "Painter.h"

class GdiPainter : public Painter
{
public:
    explicit GdiPainter(GdiImage& target);
    ~GdiPainter() override;

    void fillRect(const CRect& rect, const CColor& colour) override;
    void frameRect(const CRect& rect, const CColor& colour) override;
    void clear(const CColor& colour) override;

    FontExtents getFontExtents(const FontChoice& font) override;
    double getStringWidth(const char* text, const FontChoice& font) override;
    void drawString(const char* text, double x, double baseline, const FontChoice& font,
                    const CColor& colour) override;

    void saveClip(const CRect* rects, size_t count) override;
    void restoreClip() override;

    void drawImage(PixelImage& image, const CRect& rect, const CPoint& offset, uint8_t alpha) override;

private:
    // The one-pixel image holding colour, premultiplied.
    GdiImage& swatchOf(const CColor& colour);
    void blend(GdiImage& source, const CRect& from, const CRect& to, uint8_t alpha);

    GdiImage& target;
    HDC dc;
    int savedState;
    GdiImage swatch{1, 1};
    GdiFonts fonts;
};
