/*
 * Implements the painter interface with one Cairo context, created over a surface and destroyed
 * with the painter. Colours are given straight, as fractions of 255. Fonts are chosen again on
 * every text call from their slant and weight bits. Clipping and image drawing push and pop the
 * context's state.
 */
#include "CairoPainter.h"

#include "CFont.h"
#include "CairoImage.h"

// Fontconfig, which finds the fonts for text, keeps its configuration for the whole process;
// leak checkers (in sanitizer builds) are told not to report it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

CairoPainter::CairoPainter(cairo_surface_t* surface) : cairo(cairo_create(surface)) {}

CairoPainter::~CairoPainter()
{
    // Flushing the target makes everything drawn visible to direct reads of the surface's memory.
    cairo_surface_flush(cairo_get_target(cairo));
    cairo_destroy(cairo);
}

void CairoPainter::setSourceColor(const CColor& colour)
{
    cairo_set_source_rgba(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0);
}

void CairoPainter::fillRect(const CRect& rect, const CColor& colour)
{
    setSourceColor(colour);
    cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
    cairo_fill(cairo);
}

void CairoPainter::frameRect(const CRect& rect, const CColor& colour)
{
    setSourceColor(colour);
    cairo_set_line_width(cairo, 1);
    // The half-pixel offset centres the one-pixel stroke on pixel centres, so the outline covers
    // exactly the rect's outermost pixels. A rect 10 wide strokes from 0.5 to 9.5.
    cairo_rectangle(cairo, rect.left + 0.5, rect.top + 0.5, rect.width() - 1, rect.height() - 1);
    cairo_stroke(cairo);
}

void CairoPainter::clear(const CColor& colour)
{
    cairo_save(cairo);
    // SOURCE replaces pixels, alpha included, instead of blending. The save and restore put the
    // operator back.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    setSourceColor(colour);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void CairoPainter::selectFont(const FontChoice& font)
{
    cairo_select_font_face(cairo, "Liberation Sans",
                           (font.face & kFaceItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (font.face & kFaceBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, font.size);
}

FontExtents CairoPainter::getFontExtents(const FontChoice& font)
{
    selectFont(font);
    cairo_font_extents_t extents;
    cairo_font_extents(cairo, &extents);
    return {extents.ascent, extents.descent};
}

double CairoPainter::getStringWidth(const char* text, const FontChoice& font)
{
    selectFont(font);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text, &extents);
    return extents.x_advance;
}

void CairoPainter::drawString(const char* text, double x, double baseline, const FontChoice& font,
                              const CColor& colour)
{
    selectFont(font);
    setSourceColor(colour);
    cairo_move_to(cairo, x, baseline);
    cairo_show_text(cairo, text);
}

void CairoPainter::saveClip(const CRect* rects, size_t count)
{
    // The saved state is what restoreClip returns to. All rectangles go into one path, so the clip
    // is their union, intersected with any clip already in force.
    cairo_save(cairo);
    for (size_t i = 0; i < count; ++i)
        cairo_rectangle(cairo, rects[i].left, rects[i].top, rects[i].width(), rects[i].height());
    cairo_clip(cairo);
}

void CairoPainter::restoreClip()
{
    cairo_restore(cairo);
}

void CairoPainter::drawImage(PixelImage& image, const CRect& rect, const CPoint& offset, uint8_t alpha)
{
    cairo_surface_t* source = static_cast<CairoImage&>(image).getSurface();
    cairo_surface_flush(source);
    cairo_save(cairo);
    // The image is placed so that its pixel at offset lands on rect's top-left corner. Offset (5,
    // 3) with rect at (20, 10) puts the image origin at (15, 7).
    cairo_set_source_surface(cairo, source, rect.left - offset.h, rect.top - offset.v);
    cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(cairo);
    cairo_paint_with_alpha(cairo, alpha / 255.0);
    cairo_restore(cairo);
}
