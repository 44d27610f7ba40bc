/*
 * An offscreen window draws on one image it owns, so its pixels can be read or saved as PNG.
 * Without a system passed in, it uses its own clock.
 */
#include "COffscreenWindow.h"

#include "DrawingBackend.h"
#include "Painter.h"
#include "PixelAccess.h"

COffscreenWindow::COffscreenWindow(int32_t width, int32_t height, CSystem* system)
    : CWindow(system ? *system : clock), image(createPixelImage(width, height))
{
}

std::unique_ptr<Painter> COffscreenWindow::createPainter()
{
    return image->createPainter();
}

void COffscreenWindow::fill(const CColor& colour)
{
    // The temporary painter is gone at the end of this statement, so the clear has reached the
    // image by the time fill returns.
    createPainter()->clear(colour);
}

CColor COffscreenWindow::getPixel(int32_t x, int32_t y) const
{
    return readPixel(*image, x, y);
}

bool COffscreenWindow::savePng(const char* path) const
{
    return image->savePng(path);
}
