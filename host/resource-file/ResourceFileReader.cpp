/*
 * Checks a resource file's header, entry table and data ranges, then copies out each resource's
 * bytes, answering 0 or the damaged-file code. Entries are read straight from the byte span at
 * fixed offsets. The caller's vector stays empty until every entry has passed.
 */
#include "ResourceFileReader.h"

#include <algorithm>

#include "BigEndian.h"
#include "ResourceFileFormat.h"

namespace
{
struct SEntry
{
    OSType type;
    SInt16 id;
    UInt32 offset;
    UInt32 size;
};

SEntry EntryAt(std::span<const UInt8> bytes, size_t index)
{
    const UInt8* entry = bytes.data() + kResourceFileHeaderSize + index * kResourceEntrySize;
    return {ReadBigEndian32(entry), SInt16(ReadBigEndian16(entry + 4)), ReadBigEndian32(entry + 8), ReadBigEndian32(entry + 12)};
}

bool LiesInData(const SEntry& entry, size_t dataStart, size_t fileSize)
{
    // The sum is taken in 64 bits so a huge offset plus size cannot wrap past the check. Data may
    // not start inside the header or entry table, and a size of zero is accepted.
    return entry.offset >= dataStart && UInt64(entry.offset) + entry.size <= fileSize;
}

bool IsDuplicate(const std::vector<SResource>& resources, const SEntry& entry)
{
    return std::any_of(resources.begin(), resources.end(),
                       [&](const SResource& r) { return r.type == entry.type && r.id == entry.id; });
}
} // namespace

SInt16 ReadResourceFile(std::span<const UInt8> bytes, std::vector<SResource>& resources)
{
    resources.clear();
    if (bytes.size() < size_t(kResourceFileHeaderSize) || ReadBigEndian32(bytes.data()) != kResourceFileSignature ||
        ReadBigEndian16(bytes.data() + 4) != kResourceFileVersion)
        return kResourceFileDamaged;
    const size_t count = ReadBigEndian16(bytes.data() + 6);
    // The count comes from 16 bits, so this cannot overflow. For example, 2 entries put the data
    // at 8 + 2 * 16 = 40 or later.
    const size_t dataStart = kResourceFileHeaderSize + count * kResourceEntrySize;
    if (count > kMaxResourceCount || dataStart > bytes.size())
        return kResourceFileDamaged;
    std::vector<SResource> read;
    for (size_t index = 0; index < count; ++index)
    {
        const SEntry entry = EntryAt(bytes, index);
        if (!LiesInData(entry, dataStart, bytes.size()) || IsDuplicate(read, entry))
            return kResourceFileDamaged;
        const auto data = bytes.subspan(entry.offset, entry.size);
        read.push_back({entry.type, entry.id, {data.begin(), data.end()}});
    }
    resources = std::move(read);
    return 0;
}
