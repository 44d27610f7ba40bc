// Drawing with Cairo on any Cairo surface: an image in memory or a window's surface.
#pragma once

#include "Painter.h"

#include <cairo.h>

// Owns one Cairo context for its whole life. The source colour and font set by one call stay in
// the context for the next.
class CairoPainter : public Painter
{
public:
    explicit CairoPainter(cairo_surface_t* surface);
    ~CairoPainter() override;

    void fillRect(const CRect& rect, const CColor& colour) override;
    void frameRect(const CRect& rect, const CColor& colour) override;
    void clear(const CColor& colour) override;

    FontExtents getFontExtents(const FontChoice& font) override;
    double getStringWidth(const char* text, const FontChoice& font) override;
    void drawString(const char* text, double x, double baseline, const FontChoice& font,
                    const CColor& colour) override;

    // Each saveClip pushes the context's state, so it needs exactly one restoreClip to pop it.
    void saveClip(const CRect* rects, size_t count) override;
    void restoreClip() override;

    void drawImage(PixelImage& image, const CRect& rect, const CPoint& offset, uint8_t alpha) override;

private:
    void setSourceColor(const CColor& colour);
    void selectFont(const FontChoice& font);

    // Created over the surface in the constructor and destroyed in the destructor.
    cairo_t* cairo;
};
