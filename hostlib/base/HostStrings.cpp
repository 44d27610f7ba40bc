/*
 * Picks one name from line-feed separated alternatives and writes it as a zero-terminated string.
 * The length-prefixed form reuses that result in the same buffer, shifting it right by one byte.
 */
#include "HostStrings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

void GetStringOfLength(char* out, const char* names, SInt32 maxLen)
{
    const size_t limit = size_t(std::max<SInt32>(maxLen, 0));
    std::string_view chosen;
    if (names != nullptr)
    {
        std::string_view rest(names);
        for (;;)
        {
            const size_t end = rest.find('\n');
            chosen = rest.substr(0, end);
            // The last alternative is kept even when too long and then cut at limit. For example,
            // "Reverb\nRvb" with maxLen 4 yields "Rvb", and with maxLen 2 yields "Rv".
            if (chosen.size() <= limit || end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    const size_t length = std::min(chosen.size(), limit);
    std::copy_n(chosen.data(), length, out);
    out[length] = '\0';
}

void CToPascalInPlace(unsigned char* text)
{
    const size_t length = std::min<size_t>(std::strlen(reinterpret_cast<char*>(text)), 255);
    std::memmove(text + 1, text, length);
    text[0] = static_cast<unsigned char>(length);
}

void GetPascalStringOfLength(unsigned char* out, const char* names, SInt32 maxLen)
{
    if (maxLen < 0)
        return;
    GetStringOfLength(reinterpret_cast<char*>(out), names, std::min<SInt32>(maxLen, 255));
    CToPascalInPlace(out);
}
