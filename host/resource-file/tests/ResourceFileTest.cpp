// The resource file's bytes as written and read back, and every way a file can be damaged.
#include <gtest/gtest.h>

#include <functional>

#include "ResourceFileFormat.h"
#include "ResourceFileReader.h"
#include "ResourceFileWriter.h"

namespace
{
// One resource with data and a positive number, one with a negative number and no data, so both
// the sign of the number and a zero size are exercised.
const std::vector<SResource> kTwoResources = {
    {FourCC("thng"), 128, {1, 2, 3, 4, 5}},
    {FourCC("STR "), -1, {}},
};

// Patches a big-endian 32-bit field at a byte offset, used to damage entry fields in place.
void Put32(std::vector<UInt8>& bytes, size_t at, UInt32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = UInt8(value >> (24 - 8 * i));
}

TEST(ResourceFile, WritesTheDocumentedBigEndianLayout)
{
    const std::vector<UInt8> bytes = WriteResourceFile(kTwoResources);
    // The second offset is 40 + 5 = 45, and its number -1 is written as FF FF; the file is 8 + 32
    // + 5 = 45 bytes.
    const std::vector<UInt8> expected = {
        'K', 'r', 's', 'r', 0, 1, 0, 2,                     // signature, version 1, two resources
        't', 'h', 'n', 'g', 0, 128, 0, 0, 0, 0, 0, 40, 0, 0, 0, 5, // type, id, reserved, offset 40, size 5
        'S', 'T', 'R', ' ', 0xFF, 0xFF, 0, 0, 0, 0, 0, 45, 0, 0, 0, 0,
        1, 2, 3, 4, 5,
    };
    EXPECT_EQ(bytes, expected);
}

TEST(ResourceFile, ReadsBackWhatWasWritten)
{
    std::vector<SResource> read;
    ASSERT_EQ(ReadResourceFile(WriteResourceFile(kTwoResources), read), 0);
    EXPECT_EQ(read, kTwoResources);

    // An empty list round-trips, and the reader clears resources that were read before.
    ASSERT_EQ(ReadResourceFile(WriteResourceFile({}), read), 0);
    EXPECT_TRUE(read.empty());
}

// A file cut anywhere short of its end is refused, and nothing is read past the bytes given.
TEST(ResourceFile, EveryShortenedFileIsDamaged)
{
    const std::vector<UInt8> whole = WriteResourceFile(kTwoResources);
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const std::vector<UInt8> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
        // Filled beforehand so the check below proves a refused file leaves the list empty.
        std::vector<SResource> read = kTwoResources;
        EXPECT_EQ(ReadResourceFile(cut, read), kResourceFileDamaged) << length << " bytes";
        EXPECT_TRUE(read.empty()) << length << " bytes";
    }
}

TEST(ResourceFile, DamagedHeadersAndEntriesAreRefused)
{
    const std::vector<UInt8> whole = WriteResourceFile(kTwoResources);
    // Byte 5 is the version's low byte and byte 7 the count's. Three entries need 56 bytes, and
    // the count becomes 0x1001. Bytes 16 and 20 are the first entry's offset and size. Offset 20
    // lies inside the 40-byte table, 40 + 6 passes 45, and 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32
    // bits. Copying bytes 8 to 14 gives the second entry the first's type and number.
    const std::pair<const char*, std::function<void(std::vector<UInt8>&)>> damages[] = {
        {"signature", [](auto& b) { b[0] = 'X'; }},
        {"version 2", [](auto& b) { b[5] = 2; }},
        {"more entries than bytes", [](auto& b) { b[7] = 3; }},
        {"over the count limit", [](auto& b) { b[6] = 0x10; b[7] = 1; }},
        {"data inside the entry table", [](auto& b) { Put32(b, 16, 20); }},
        {"data past the end", [](auto& b) { Put32(b, 20, 6); }},
        {"offset and size wrapping around", [](auto& b) { Put32(b, 16, 0xFFFFFFF0); Put32(b, 20, 0x20); }},
        {"the same type and number twice", [](auto& b) { std::copy(b.begin() + 8, b.begin() + 14, b.begin() + 24); }},
    };
    for (const auto& [name, damage] : damages)
    {
        std::vector<UInt8> bytes = whole;
        damage(bytes);
        std::vector<SResource> read;
        EXPECT_EQ(ReadResourceFile(bytes, read), kResourceFileDamaged) << name;
    }
}
} // namespace
