// Text through GDI with a correct alpha channel: GDI draws the text white on black into an image
// of its own, and its grey levels become the coverage of the text colour.
#pragma once

#include "CColor.h"
#include "CPoint.h"
#include "GdiImage.h"

#include <memory>

struct TextMask
{
    std::unique_ptr<GdiImage> image; // premultiplied text colour; null for no text
    CPoint origin;                   // where the text starts on its baseline within the image
};

// Both use the font selected into dc.
double textWidth(HDC dc, const char* text);
TextMask renderTextMask(HDC dc, const char* text, const CColor& colour);
