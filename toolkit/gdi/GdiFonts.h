// The standard fonts as GDI fonts, made on first use and kept for the life of one painter.
// The face is Arial; its size is the em height in pixels, as the core gives it.
#pragma once

#include "Painter.h"

#include <windows.h>

#include <map>
#include <utility>

class GdiFonts
{
public:
    GdiFonts() = default;
    GdiFonts(const GdiFonts&) = delete;
    GdiFonts& operator=(const GdiFonts&) = delete;
    ~GdiFonts();

    // Selects the font into dc; null when the system has no such font.
    HFONT select(HDC dc, const FontChoice& font);

private:
    std::map<std::pair<int, int32_t>, HFONT> made;
};
