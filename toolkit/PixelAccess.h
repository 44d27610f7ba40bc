// Reading and writing single pixels of 32-bit premultiplied ARGB image data.
#pragma once

#include "CColor.h"

#include <cstdint>

class PixelImage;

CColor unpremultiply(uint32_t argb);
uint32_t premultiply(const CColor& colour);
// The pixel at (x, y) of an image; transparent black outside it.
CColor readPixel(PixelImage& image, int32_t x, int32_t y);
