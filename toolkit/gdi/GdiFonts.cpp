/*
 * Caches GDI fonts by rounded pixel size and face bits. Each font is created on its first request,
 * and all of them are deleted when the cache is destroyed.
 */
#include "GdiFonts.h"

#include "CFont.h"

#include <array>
#include <cmath>

GdiFonts::~GdiFonts()
{
    for (const auto& [choice, font] : made)
        DeleteObject(font);
}

HFONT GdiFonts::select(HDC dc, const FontChoice& choice)
{
    // Sizes that round alike share one font: 11.6 and 12.4 both become 12.
    const int height = int(std::lround(choice.size));
    auto found = made.find({height, choice.face});
    if (found == made.end())
    {
        // A negative height asks GDI for that character (em) height rather than the cell height.
        const HFONT font = CreateFontW(-height, 0, 0, 0, (choice.face & kFaceBold) ? FW_BOLD : FW_NORMAL,
                                       (choice.face & kFaceItalic) ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                       OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                       DEFAULT_PITCH | FF_SWISS, L"Arial");
        // A failed creation is stored too, so it is not retried and every later select for that
        // key returns null.
        found = made.emplace(std::pair{height, choice.face}, font).first;
    }
    if (found->second)
        SelectObject(dc, found->second);
    return found->second;
}

// Windows draws the standard fonts a size larger than the Mac: 11 for the information text, 10
// for the read-outs.
double standardFontSize(CFont font)
{
    static constexpr std::array<double, 8> sizes{12, 18, 14, 12, 11, 10, 9, 13};
    const auto index = static_cast<uint32_t>(font);
    return index < sizes.size() ? sizes[index] : sizes[kFontNormal];
}
