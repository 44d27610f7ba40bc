/*
 * Converts between premultiplied 32-bit ARGB words and straight CColor values. Reading a pixel
 * uses that conversion and treats any point outside the image as transparent black.
 */
#include "PixelAccess.h"

#include "PixelImage.h"

CColor unpremultiply(uint32_t argb)
{
    const auto alpha = static_cast<uint8_t>(argb >> 24);
    auto channel = [alpha](uint32_t value) {
        // Adding half of alpha rounds to the nearest value. A channel of 64 at alpha 128 gives
        // (64*255+64)/128 = 128. A zero alpha yields zero channels instead of dividing by zero.
        return static_cast<uint8_t>(alpha == 0 ? 0 : ((value & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(argb >> 16), channel(argb >> 8), channel(argb), alpha};
}

uint32_t premultiply(const CColor& colour)
{
    auto channel = [&colour](uint8_t value) { return static_cast<uint32_t>((value * colour.alpha + 127) / 255); };
    return (static_cast<uint32_t>(colour.alpha) << 24) | (channel(colour.red) << 16) | (channel(colour.green) << 8) |
           channel(colour.blue);
}

CColor readPixel(PixelImage& image, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight())
        return {0, 0, 0, 0};
    return unpremultiply(image.getRow(y)[x]);
}
