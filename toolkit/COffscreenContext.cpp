/*
 * An offscreen context makes an image of its own, draws on it with that image's painter and clears
 * it to the background colour first. copyFrom draws the image into another context at full
 * opacity. The painter is ended before the image goes.
 */
#include "COffscreenContext.h"

#include "DrawingBackend.h"
#include "Painter.h"

COffscreenContext::COffscreenContext(CFrame* frame, int32_t width, int32_t height, const CColor& background)
    : COffscreenContext(frame, createPixelImage(width, height), background)
{
}

COffscreenContext::COffscreenContext(CFrame* frame, std::unique_ptr<PixelImage> target, const CColor& background)
    : CDrawContext(frame, target->createPainter()), image(std::move(target))
{
    clear(background);
}

COffscreenContext::~COffscreenContext()
{
    // The painter draws on the image, so it goes first.
    finishPainting();
}

void COffscreenContext::clear(const CColor& colour)
{
    getPainter()->clear(colour);
}

void COffscreenContext::copyFrom(CDrawContext* dest, const CRect& destRect, const CPoint& source) const
{
    Painter* painter = dest ? dest->getPainter() : nullptr;
    // Nothing is copied when dest has no painter or destRect is empty.
    if (painter && !destRect.isEmpty())
        painter->drawImage(*image, destRect, source, 255);
}
