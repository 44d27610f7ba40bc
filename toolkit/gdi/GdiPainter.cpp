/*
 * Draws on a GdiImage through its device context. Every colour passes through AlphaBlend, from
 * either a one-pixel swatch or a text mask, so the alpha byte stays meaningful. The constructor
 * saves the DC state and the destructor restores it. saveClip and restoreClip nest further saved
 * states in between. Fonts are selected per call from a cache the painter owns.
 */
#include "GdiPainter.h"

#include "GdiText.h"
#include "PixelAccess.h"

#include <algorithm>
#include <cmath>

namespace
{
CRect shifted(const CRect& rect, int32_t dx, int32_t dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}
} // namespace

GdiPainter::GdiPainter(GdiImage& target) : target(target), dc(target.getDC()), savedState(SaveDC(dc))
{
    // COLORONCOLOR copies pixels without averaging, so a stretched one-pixel swatch fills the area
    // with exactly its word.
    SetStretchBltMode(dc, COLORONCOLOR);
}

// The image's device context outlives the painter: it leaves no clip or font behind.
GdiPainter::~GdiPainter()
{
    RestoreDC(dc, savedState);
    GdiFlush();
}

GdiImage& GdiPainter::swatchOf(const CColor& colour)
{
    // One swatch serves every fill, so its word is rewritten just before the blend that reads it.
    swatch.getRow(0)[0] = premultiply(colour);
    return swatch;
}

void GdiPainter::blend(GdiImage& source, const CRect& from, const CRect& to, uint8_t alpha)
{
    // AC_SRC_ALPHA makes AlphaBlend use per-pixel premultiplied alpha, scaled by the constant
    // alpha. A value of 255 leaves the source as it is.
    const BLENDFUNCTION function{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    AlphaBlend(dc, to.left, to.top, to.width(), to.height(), source.getDC(), from.left, from.top, from.width(),
               from.height(), function);
}

void GdiPainter::fillRect(const CRect& rect, const CColor& colour)
{
    if (colour.alpha != 0)
        blend(swatchOf(colour), CRect(0, 0, 1, 1), rect, 255);
}

// Four edges that do not overlap, so a translucent outline is even all round.
void GdiPainter::frameRect(const CRect& rect, const CColor& colour)
{
    // A rect 1 pixel high gets only its top edge. One 2 pixels high gets top and bottom but no
    // sides.
    fillRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), colour);
    if (rect.height() > 1)
        fillRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), colour);
    if (rect.height() > 2)
    {
        fillRect(CRect(rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1), colour);
        if (rect.width() > 1)
            fillRect(CRect(rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1), colour);
    }
}

// A plain copy writes all four bytes of each word, alpha included, within the clip.
void GdiPainter::clear(const CColor& colour)
{
    // Stretching the swatch over the whole image sets every pixel inside the clip to its
    // premultiplied word.
    StretchBlt(dc, 0, 0, target.getWidth(), target.getHeight(), swatchOf(colour).getDC(), 0, 0, 1, 1, SRCCOPY);
}

FontExtents GdiPainter::getFontExtents(const FontChoice& font)
{
    TEXTMETRICW metrics{};
    if (!fonts.select(dc, font) || !GetTextMetricsW(dc, &metrics))
        return {};
    return {double(metrics.tmAscent), double(metrics.tmDescent)};
}

double GdiPainter::getStringWidth(const char* text, const FontChoice& font)
{
    return fonts.select(dc, font) ? textWidth(dc, text) : 0;
}

void GdiPainter::drawString(const char* text, double x, double baseline, const FontChoice& font,
                            const CColor& colour)
{
    if (colour.alpha == 0 || !fonts.select(dc, font))
        return;
    const TextMask mask = renderTextMask(dc, text, colour);
    if (!mask.image)
        return;
    const CRect whole(0, 0, mask.image->getWidth(), mask.image->getHeight());
    blend(*mask.image, whole,
          shifted(whole, int32_t(std::lround(x)) - mask.origin.h, int32_t(std::lround(baseline)) - mask.origin.v), 255);
}

void GdiPainter::saveClip(const CRect* rects, size_t count)
{
    SaveDC(dc);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (size_t i = 0; i < count; ++i)
    {
        HRGN part = CreateRectRgn(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
    }
    // RGN_AND intersects the union of rects with the clip already in force. The DC keeps its own
    // copy, so the region can be deleted.
    ExtSelectClipRgn(dc, region, RGN_AND);
    DeleteObject(region);
}

void GdiPainter::restoreClip()
{
    RestoreDC(dc, -1);
}

void GdiPainter::drawImage(PixelImage& image, const CRect& rect, const CPoint& offset, uint8_t alpha)
{
    // The part of rect whose source pixels lie within the image.
    const int32_t left = std::max(offset.h, 0);
    const int32_t top = std::max(offset.v, 0);
    // With offset.h -4 and a rect 10 wide over an image 20 wide, source columns 0 to 5 are kept.
    // They are drawn starting 4 pixels into rect.
    const int32_t right = std::min(offset.h + rect.width(), image.getWidth());
    const int32_t bottom = std::min(offset.v + rect.height(), image.getHeight());
    if (left >= right || top >= bottom || alpha == 0)
        return;
    const CRect from(left, top, right, bottom);
    blend(static_cast<GdiImage&>(image), from, shifted(from, rect.left - offset.h, rect.top - offset.v), alpha);
}
