// The description the build writes a module's resource file from.
#include <gtest/gtest.h>

#include "ResourceDescription.h"

namespace
{
TEST(ResourceDescription, FieldsAreStoredBigEndianInTheOrderGiven)
{
    // Covers a whole-line comment, a trailing comment, a quoted type holding a space, a negative
    // number and a resource with no fields.
    const char* text = R"(# the plug-in's identity
resource thng 128
  fourcc plug      # a trailing comment
  u32 0x01020304
  s16 -2
  u16 65535
  u8 7
  s32 -1
  text 7 "Kel vo"
end
resource "STR " -5
end
)";
    std::vector<SResource> resources;
    std::string error;
    ASSERT_TRUE(ParseResourceDescription(text, resources, error)) << error;
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0].type, FourCC("thng"));
    EXPECT_EQ(resources[0].id, 128);
    // Traced field by field: u32 0x01020304 gives 1 2 3 4, s16 -2 gives FF FE, u16 65535 gives FF
    // FF, and s32 -1 gives four FF. text 7 pads the six characters with one zero to seven bytes.
    const std::vector<UInt8> expected = {'p', 'l', 'u', 'g', 1, 2, 3, 4, 0xFF, 0xFE, 0xFF, 0xFF, 7,
                                         0xFF, 0xFF, 0xFF, 0xFF, 'K', 'e', 'l', ' ', 'v', 'o', 0};
    EXPECT_EQ(resources[0].data, expected);
    EXPECT_EQ(resources[1].type, FourCC("STR "));
    EXPECT_EQ(resources[1].id, -5);
    // A resource with no fields between its header and end gets empty data.
    EXPECT_TRUE(resources[1].data.empty());
}

TEST(ResourceDescription, MistakesNameTheirLine)
{
    // Each text pairs with the exact message it must produce. Lines count from 1, and 40000 does
    // not fit the 16-bit resource number. A repeat is reported on the second header's line; a
    // missing end carries no line.
    const std::pair<const char*, const char*> cases[] = {
        {"resource thng 1\n  u64 1\nend\n", "line 2: unknown field 'u64'"},
        {"resource thng 1\n  u8 256\nend\n", "line 2: u8 takes one number in its range"},
        {"resource thng 1\n  s16 -32769\nend\n", "line 2: s16 takes one number in its range"},
        {"resource thng 1\n  u32 12ab\nend\n", "line 2: u32 takes one number in its range"},
        {"resource thng 1\n  text 3 \"abc\"\nend\n", "line 2: text takes a size and a text shorter than it"},
        {"resource thng 1\n  fourcc abc\nend\n", "line 2: fourcc takes four characters"},
        {"resource thng 1\n  fourcc \"ab\nend\n", "line 2: unclosed quote"},
        {"resource thn 1\nend\n", "line 1: expected: resource TYPE NUMBER"},
        {"resource thng 40000\nend\n", "line 1: expected: resource TYPE NUMBER"},
        {"u32 1\n", "line 1: expected: resource TYPE NUMBER"},
        {"resource thng 1\nend\nresource thng 1\nend\n", "line 3: resource given twice"},
        {"resource thng 1\n  u8 1\n", "the last resource has no end"},
    };
    for (const auto& [text, message] : cases)
    {
        std::vector<SResource> resources;
        std::string error;
        EXPECT_FALSE(ParseResourceDescription(text, resources, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}
} // namespace
