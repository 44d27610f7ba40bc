/*
 * Serializes resources into the big-endian resource file layout. The header holds signature,
 * version and count. Then comes one fixed-size entry per resource with its type, number, a zero
 * reserved half-word, data offset and size. Last, all data blocks follow back to back in the same
 * order, so each offset is known before any data is appended.
 */
#include "ResourceFileWriter.h"

#include "BigEndian.h"
#include "ResourceFileFormat.h"

namespace
{
void Append16(std::vector<UInt8>& bytes, UInt16 value)
{
    bytes.resize(bytes.size() + 2);
    WriteBigEndian16(bytes.data() + bytes.size() - 2, value);
}

void Append32(std::vector<UInt8>& bytes, UInt32 value)
{
    bytes.resize(bytes.size() + 4);
    WriteBigEndian32(bytes.data() + bytes.size() - 4, value);
}
} // namespace

std::vector<UInt8> WriteResourceFile(const std::vector<SResource>& resources)
{
    std::vector<UInt8> bytes;
    Append32(bytes, UInt32(kResourceFileSignature));
    Append16(bytes, kResourceFileVersion);
    Append16(bytes, UInt16(resources.size()));
    // The first data byte follows the whole entry table. For two resources that is 8 + 2 × 16 =
    // 40, as the layout test expects; each entry's size then advances it.
    UInt32 offset = UInt32(kResourceFileHeaderSize + resources.size() * kResourceEntrySize);
    for (const SResource& resource : resources)
    {
        Append32(bytes, UInt32(resource.type));
        Append16(bytes, UInt16(resource.id));
        Append16(bytes, UInt16(0));
        Append32(bytes, offset);
        Append32(bytes, UInt32(resource.data.size()));
        offset += UInt32(resource.data.size());
    }
    for (const SResource& resource : resources)
        bytes.insert(bytes.end(), resource.data.begin(), resource.data.end());
    return bytes;
}
