// The toolkit's standard fonts, chosen by number. They differ in size; face and sizes are the
// drawing back end's (Cairo: Liberation Sans; GDI: Arial, one size larger for small text).
#pragma once

#include <cstdint>

enum CFont : int32_t
{
    kFontSystem = 0,
    kFontHuge,
    kFontLarge,
    kFontNormal,
    kFontSmall,   // information text
    kFontSmaller, // read-outs
    kFontTiny,
    kFontSymbol,
};

enum CFontFace : int32_t
{
    kFacePlain = 0,
    kFaceBold = 1,
    kFaceItalic = 2,
};

enum TextAlignment : int32_t
{
    kAlignLeft = 0,
    kAlignCenter = 1,
    kAlignRight = 2,
};

// Size in pixels (one point is one pixel) of a standard font, chosen by the drawing back end;
// unknown numbers get the normal size.
double standardFontSize(CFont font);
