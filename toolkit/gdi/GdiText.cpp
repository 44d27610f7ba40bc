/*
 * Measures text in the font selected into a DC. It turns GDI text into a premultiplied image of
 * the wanted colour by drawing white onto a zeroed bitmap and reading the grey levels as coverage.
 */
#include "GdiText.h"

#include "PixelAccess.h"

#include <cstring>

double textWidth(HDC dc, const char* text)
{
    SIZE size{};
    return GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size) ? size.cx : 0;
}

TextMask renderTextMask(HDC dc, const char* text, const CColor& colour)
{
    TEXTMETRICA metrics{};
    const int length = int(std::strlen(text));
    if (length == 0 || !GetTextMetricsA(dc, &metrics))
        return {};
    // Room on every side for glyphs that reach past their advance (italics, smoothing).
    const int32_t margin = metrics.tmHeight / 2 + 1;
    const CPoint origin(margin, margin + metrics.tmAscent);
    auto mask = std::make_unique<GdiImage>(int32_t(textWidth(dc, text)) + 2 * margin, metrics.tmHeight + 2 * margin);
    if (mask->getWidth() == 0)
        return {};
    HDC maskDC = mask->getDC();
    // The mask DC takes the caller's font, so the drawn text matches the width measured above.
    SelectObject(maskDC, GetCurrentObject(dc, OBJ_FONT));
    SetBkMode(maskDC, TRANSPARENT);
    SetTextColor(maskDC, RGB(255, 255, 255));
    SetTextAlign(maskDC, TA_BASELINE | TA_LEFT);
    TextOutA(maskDC, origin.h, origin.v, text, length);
    for (int32_t y = 0; y < mask->getHeight(); ++y)
    {
        uint32_t* row = mask->getRow(y);
        for (int32_t x = 0; x < mask->getWidth(); ++x)
        {
            // The green byte stands for coverage. With colour alpha 200 and coverage 128, the new
            // alpha is (200*128+127)/255 = 100.
            const uint32_t coverage = (row[x] >> 8) & 0xFF;
            CColor covered = colour;
            covered.alpha = uint8_t((colour.alpha * coverage + 127) / 255);
            row[x] = premultiply(covered);
        }
    }
    return {std::move(mask), origin};
}
