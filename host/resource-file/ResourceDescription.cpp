/*
 * Turns resource description text into resources of raw big-endian bytes. Each line is split into
 * words by Tokenize. TakeLine then either opens a resource with "resource TYPE NUMBER", closes it
 * with "end", or passes the words to AppendField, which appends one field's bytes to the open
 * resource. The only state carried between lines is the inResource flag, and the first error ends
 * parsing with its line number prefixed.
 */
#include "ResourceDescription.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>


namespace
{
using Tokens = std::vector<std::string>;

// Words split at blanks; a double-quoted word keeps its blanks; '#' outside quotes ends the line.
std::optional<Tokens> Tokenize(std::string_view line)
{
    Tokens tokens;
    size_t at = 0;
    while (at < line.size())
    {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')
            ++at;
        else if (line[at] == '#')
            break;
        else if (line[at] == '"')
        {
            // An unclosed quote fails the whole line.
            const size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            // A quoted word keeps blanks and '#', and "" gives an empty word.
            tokens.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        }
        else
        {
            // An unquoted word ends at a blank or '#', so "u8 1#x" gives the words "u8" and "1".
            const size_t end = std::min(line.find_first_of(" \t\r#", at), line.size());
            tokens.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
    return tokens;
}

std::optional<SInt64> Number(const std::string& token)
{
    const bool hex = token.starts_with("0x") || token.starts_with("0X");
    const char* first = token.data() + (hex ? 2 : 0);
    SInt64 value = 0;
    const auto [end, failure] = std::from_chars(first, token.data() + token.size(), value, hex ? 16 : 10);
    // Rejects trailing characters ("12a"), a bare "0x" with no digits, and values outside SInt64.
    if (failure != std::errc() || end != token.data() + token.size() || first == end)
        return std::nullopt;
    return value;
}

std::optional<OSType> FourCharacters(const std::string& token)
{
    if (token.size() != 4)
        return std::nullopt;
    OSType code = 0;
    // The first character goes into the highest byte, so the code reads in text order once it is
    // stored big-endian.
    for (const char character : token)
        code = (code << 8) | UInt8(character);
    return code;
}

struct SNumberField
{
    const char* name;
    int bytes;
    SInt64 lowest;
    SInt64 highest;
};

// Each field's byte width and the range of values it accepts; u32's upper bound still fits in
// SInt64.
constexpr SNumberField kNumberFields[] = {
    {"u8", 1, 0, 0xFF},           {"u16", 2, 0, 0xFFFF},
    {"u32", 4, 0, 0xFFFFFFFF},    {"s16", 2, std::numeric_limits<SInt16>::min(), std::numeric_limits<SInt16>::max()},
    {"s32", 4, std::numeric_limits<SInt32>::min(), std::numeric_limits<SInt32>::max()},
};

// Writes the low bytes of value, high byte first. A negative value wraps through UInt64, so s16 -2
// gives 0xFF 0xFE.
void AppendNumber(std::vector<UInt8>& data, int bytes, SInt64 value)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        data.push_back(UInt8(UInt64(value) >> shift));
}

// Appends one field's bytes; answers what is wrong, or nothing.
std::string AppendField(const Tokens& tokens, std::vector<UInt8>& data)
{
    const std::string& kind = tokens[0];
    if (kind == "fourcc")
    {
        const auto code = tokens.size() == 2 ? FourCharacters(tokens[1]) : std::nullopt;
        if (!code)
            return "fourcc takes four characters";
        AppendNumber(data, 4, *code);
        return {};
    }
    if (kind == "text")
    {
        const auto size = tokens.size() == 3 ? Number(tokens[1]) : std::nullopt;
        // The size must exceed the text's length, so at least one zero byte follows it. For
        // example, text 8 "Kelvaro" gives 7 letters and 1 zero.
        if (!size || *size <= SInt64(tokens[2].size()) || *size > 0xFFFF)
            return "text takes a size and a text shorter than it";
        data.insert(data.end(), tokens[2].begin(), tokens[2].end());
        data.resize(data.size() + size_t(*size) - tokens[2].size(), 0);
        return {};
    }
    for (const SNumberField& field : kNumberFields)
        if (kind == field.name)
        {
            const auto value = tokens.size() == 2 ? Number(tokens[1]) : std::nullopt;
            if (!value || *value < field.lowest || *value > field.highest)
                return kind + " takes one number in its range";
            AppendNumber(data, field.bytes, *value);
            return {};
        }
    return "unknown field '" + kind + "'";
}

// Handles one line's words; answers what is wrong, or nothing.
std::string TakeLine(const Tokens& tokens, std::vector<SResource>& resources, bool& inResource)
{
    // Blank and comment-only lines are accepted both inside and outside a resource.
    if (tokens.empty())
        return {};
    if (!inResource)
    {
        // Outside a resource only a header line is accepted, so a stray "end" or field there is an
        // error.
        const auto type = tokens.size() == 3 && tokens[0] == "resource" ? FourCharacters(tokens[1]) : std::nullopt;
        const auto id = type ? Number(tokens[2]) : std::nullopt;
        if (!id || *id < std::numeric_limits<SInt16>::min() || *id > std::numeric_limits<SInt16>::max())
            return "expected: resource TYPE NUMBER";
        const SResource resource{*type, SInt16(*id), {}};
        // Two resources count as duplicates only when both type and number match.
        if (std::any_of(resources.begin(), resources.end(),
                        [&](const SResource& r) { return r.type == resource.type && r.id == resource.id; }))
            return "resource given twice";
        resources.push_back(resource);
        inResource = true;
        return {};
    }
    if (tokens.size() == 1 && tokens[0] == "end")
    {
        inResource = false;
        return {};
    }
    // The open resource is always the last one pushed.
    return AppendField(tokens, resources.back().data);
}
} // namespace

bool ParseResourceDescription(std::string_view text, std::vector<SResource>& resources, std::string& error)
{
    // On failure, resources keeps what was parsed before the bad line.
    resources.clear();
    bool inResource = false;
    size_t lineNumber = 0;
    // The bound includes text.size(), so empty text is one empty line and a trailing newline adds
    // a final empty line; both are accepted.
    for (size_t start = 0; start <= text.size(); ++lineNumber)
    {
        // The last line has no newline; npos is clamped to the text's end, and start then passes
        // it and ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const auto tokens = Tokenize(text.substr(start, end - start));
        error = tokens ? TakeLine(*tokens, resources, inResource) : "unclosed quote";
        if (!error.empty())
        {
            error = "line " + std::to_string(lineNumber + 1) + ": " + error;
            return false;
        }
        start = end + 1;
    }
    if (inResource)
        error = "the last resource has no end";
    return !inResource;
}
