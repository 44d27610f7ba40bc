/*
 * A drawing context forwards every fill, frame, text and clip call to its Painter and does nothing
 * when it has none or the rectangle is empty. The painter comes from the host window, or a
 * subclass supplies one. Finishing drops the painter first and only then flushes the window, so
 * the window is flushed after the drawing has reached its surface. Font size and face are kept
 * here and passed to the painter on each text call.
 */
#include "CDrawContext.h"

#include "CWindow.h"
#include "Painter.h"

namespace
{
// No window gives no painter, so the context draws nothing.
std::unique_ptr<Painter> painterOf(void* systemWindow)
{
    return systemWindow ? static_cast<CWindow*>(systemWindow)->createPainter() : nullptr;
}
} // namespace

CDrawContext::CDrawContext(CFrame* frame, void* systemWindow) : CDrawContext(frame, painterOf(systemWindow))
{
    // Set only here: the protected constructor leaves window null, so a context given its painter
    // directly never flushes a window.
    window = static_cast<CWindow*>(systemWindow);
}

CDrawContext::CDrawContext(CFrame* frame, std::unique_ptr<Painter> painter) : frame(frame), painter(std::move(painter))
{
    // Replaces the member default of 12 with the back end's normal size.
    setFont(kFontNormal);
}

CDrawContext::~CDrawContext()
{
    finishPainting();
}

void CDrawContext::finishPainting()
{
    // A second call, such as the base destructor after a subclass has finished, does nothing.
    if (!painter)
        return;
    painter.reset();
    if (window)
        window->flush();
}

void CDrawContext::setFont(CFont newFont, double size, int32_t face)
{
    font = newFont;
    // A size of 0 or less takes the font's standard size.
    fontSize = size > 0 ? size : standardFontSize(newFont);
    fontFace = face;
}

FontChoice CDrawContext::chosenFont() const
{
    return {fontSize, fontFace};
}

void CDrawContext::fillRect(const CRect& rect)
{
    if (painter && !rect.isEmpty())
        painter->fillRect(rect, fillColor);
}

void CDrawContext::drawRect(const CRect& rect)
{
    if (painter && !rect.isEmpty())
        painter->frameRect(rect, frameColor);
}

void CDrawContext::drawString(const char* text, const CRect& rect, bool opaque, TextAlignment alignment)
{
    if (!painter || rect.isEmpty())
        return;
    if (opaque)
        fillRect(rect);
    // Clipped to rect so text wider than the rectangle is cut off at its edges.
    saveClip(rect);
    const FontExtents extents = painter->getFontExtents(chosenFont());
    const double width = getStringWidth(text);
    double x = rect.left;
    // Centred: a rectangle 100 wide with text 40 wide starts the text at left + 30.
    if (alignment == kAlignCenter)
        x += (rect.width() - width) / 2;
    else if (alignment == kAlignRight)
        x += rect.width() - width;
    // Centres the glyphs vertically: with top 10, height 20, ascent 10 and descent 2, the baseline
    // is 10 + 28 / 2 = 24.
    const double baseline = rect.top + (rect.height() + extents.ascent - extents.descent) / 2;
    painter->drawString(text, x, baseline, chosenFont(), fontColor);
    restoreClip();
}

double CDrawContext::getStringWidth(const char* text)
{
    return painter ? painter->getStringWidth(text, chosenFont()) : 0;
}

void CDrawContext::saveClip(const CRect* rects, size_t count)
{
    if (painter)
        painter->saveClip(rects, count);
}

void CDrawContext::restoreClip()
{
    if (painter)
        painter->restoreClip();
}
