/*
 * A bitmap wraps one back-end PixelImage and takes its width and height from it; when no image can
 * be made or loaded, both stay 0 and every draw does nothing. The resource folder lives in one
 * process-wide string, where empty means the back end's default. drawTransparent draws a masked
 * copy of the image that is built on first use: each pixel that exactly equals the transparent
 * colour is cleared. Setting the colour or any pixel drops that copy. All drawing goes through
 * paint, which skips a null context, painter or image and an empty rectangle.
 */
#include "CBitmap.h"

#include "CDrawContext.h"
#include "DrawingBackend.h"
#include "Painter.h"
#include "PixelAccess.h"

namespace
{
std::string& chosenResourceFolder()
{
    // Built on first use, so it is ready whenever setResourceFolder is first called.
    static std::string folder;
    return folder;
}

void paint(CDrawContext* context, PixelImage* image, const CRect& rect, const CPoint& offset, uint8_t alpha)
{
    // A context without a window has no painter, and then nothing is drawn.
    Painter* painter = context ? context->getPainter() : nullptr;
    if (painter && image && !rect.isEmpty())
        painter->drawImage(*image, rect, offset, alpha);
}
} // namespace

void CBitmap::setResourceFolder(const std::string& folder)
{
    chosenResourceFolder() = folder;
}

std::string CBitmap::getResourceFolder()
{
    // Setting "" therefore brings back the default folder.
    return chosenResourceFolder().empty() ? defaultResourceFolder() : chosenResourceFolder();
}

CBitmap::CBitmap(int32_t resourceNumber) : CBitmap(loadResourceImage(resourceNumber)) {}

// A zero or negative side gives no image: the bitmap is 0 x 0 and isLoaded is false.
CBitmap::CBitmap(int32_t width, int32_t height)
    : CBitmap(width > 0 && height > 0 ? createPixelImage(width, height) : nullptr)
{
}

CBitmap::CBitmap(std::unique_ptr<PixelImage> loaded) : image(std::move(loaded))
{
    // Without an image the width and height keep their 0 defaults.
    if (!image)
        return;
    width = image->getWidth();
    height = image->getHeight();
}

CBitmap::~CBitmap() = default;

void CBitmap::setPixel(int32_t x, int32_t y, const CColor& colour)
{
    if (!image || x < 0 || y < 0 || x >= width || y >= height)
        return;
    // Stored premultiplied, the same form transparentImage compares against.
    image->getRow(y)[x] = premultiply(colour);
    image->rowsChanged();
    // Sets the same colour again only to drop the masked copy, so the next drawTransparent
    // rebuilds it with this pixel.
    setTransparentColor(transparentColor);
}

CColor CBitmap::getPixel(int32_t x, int32_t y) const
{
    return image ? readPixel(*image, x, y) : CColor{0, 0, 0, 0};
}

void CBitmap::setTransparentColor(const CColor& colour)
{
    transparentColor = colour;
    maskedImage.reset();
}

PixelImage* CBitmap::transparentImage()
{
    // A fully transparent colour matches only pixels that are invisible anyway.
    if (transparentColor.alpha == 0)
        return image.get();
    // A cached copy is reused; with no image the copy is null too, so drawTransparent draws
    // nothing.
    if (maskedImage || !image)
        return maskedImage.get();
    maskedImage = createPixelImage(width, height);
    // An exact match on the premultiplied value, alpha included: with opaque magenta as the
    // colour, only opaque magenta pixels become fully transparent.
    const uint32_t skipped = premultiply(transparentColor);
    for (int32_t y = 0; y < height; ++y)
    {
        const uint32_t* from = image->getRow(y);
        uint32_t* to = maskedImage->getRow(y);
        for (int32_t x = 0; x < width; ++x)
            to[x] = from[x] == skipped ? 0 : from[x];
    }
    maskedImage->rowsChanged();
    return maskedImage.get();
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset)
{
    // draw and drawAlphaBlend use the unmasked image, so the transparent colour shows in them.
    paint(context, image.get(), rect, offset, 255);
}

void CBitmap::drawTransparent(CDrawContext* context, const CRect& rect, const CPoint& offset)
{
    paint(context, transparentImage(), rect, offset, 255);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& rect, const CPoint& offset, uint8_t alpha)
{
    paint(context, image.get(), rect, offset, alpha);
}
