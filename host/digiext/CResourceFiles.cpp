/*
 * Keeps every opened resource file as its path and parsed resources in a map keyed by a small
 * positive reference, behind one mutex. Open reads and parses the whole file and runs the caller's
 * byte-order callback on each resource before taking the lock, then files it under a fresh
 * reference; Close drops it, Find matches paths loosely and Get searches one file's resources by
 * type and id. Nothing is read from disk after Open, so a resource's bytes are the ones the
 * callback left.
 */
#include "CResourceFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "ResourceFileFormat.h"
#include "ResourceFileReader.h"

namespace
{
constexpr SInt16 kNoFile = -1;

SInt16 ReadWholeFile(const char* path, std::vector<UInt8>& bytes)
{
    // Opened at its end, so tellg gives the size; the read seeks back to 0 first.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return kResourceFileNotFound;
    const std::streamoff size = file.tellg();
    if (size < 0)
        return kResourceFileUnreadable;
    // A file larger than the format allows is answered as damaged, before any bytes are allocated
    // for it.
    if (size > kMaxResourceFileSize)
        return kResourceFileDamaged;
    bytes.resize(size_t(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    return file ? SInt16(0) : kResourceFileUnreadable;
}

std::string Comparable(std::string path)
{
    std::transform(path.begin(), path.end(), path.begin(), [](char c) {
        // Lowercases and turns every slash into a backslash, so C:/Dir/A.rsr and c:\dir\a.rsr
        // compare equal.
        return c == '/' ? '\\' : char(std::tolower(static_cast<unsigned char>(c)));
    });
    return path;
}

void ApplyByteOrder(std::vector<SResource>& resources, DigiExtByteOrderProc byteOrder)
{
    if (byteOrder == nullptr)
        return;
    for (SResource& resource : resources)
        byteOrder(resource.type, resource.data.empty() ? nullptr : resource.data.data(), SInt32(resource.data.size()));
}
} // namespace

CResourceFiles& CResourceFiles::Instance()
{
    static CResourceFiles files;
    return files;
}

SInt16 CResourceFiles::Open(const char* path, DigiExtByteOrderProc byteOrder, SInt16* fileReference)
{
    if (path == nullptr || fileReference == nullptr)
        return kResourceFileNotFound;
    std::vector<UInt8> bytes;
    SOpenFile file{path, {}};
    SInt16 result = ReadWholeFile(path, bytes);
    if (result == 0)
        result = ReadResourceFile(bytes, file.resources);
    // On any failure *fileReference keeps its old value and no resource has reached the callback.
    if (result != 0)
        return result;
    ApplyByteOrder(file.resources, byteOrder);
    // Only the map and the reference counter are touched under the lock; reading, parsing and the
    // callback ran before it.
    const std::lock_guard lock(fMutex);
    *fileReference = NextReference();
    fFiles.emplace(*fileReference, std::move(file));
    return 0;
}

SInt16 CResourceFiles::Close(SInt16 fileReference)
{
    const std::lock_guard lock(fMutex);
    return fFiles.erase(fileReference) == 1 ? SInt16(0) : kResourceFileNotOpen;
}

SInt16 CResourceFiles::Find(const char* path)
{
    const std::lock_guard lock(fMutex);
    // A null path is compared as an empty one.
    const std::string wanted = Comparable(path != nullptr ? path : "");
    for (const auto& [reference, file] : fFiles)
        if (Comparable(file.path) == wanted)
            return reference;
    return kNoFile;
}

SInt32 CResourceFiles::OpenCount()
{
    const std::lock_guard lock(fMutex);
    return SInt32(fFiles.size());
}

const SResource* CResourceFiles::Get(SInt16 fileReference, OSType type, SInt16 id)
{
    const std::lock_guard lock(fMutex);
    const auto file = fFiles.find(fileReference);
    if (file == fFiles.end())
        return nullptr;
    const auto& resources = file->second.resources;
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const SResource& r) { return r.type == type && r.id == id; });
    return found != resources.end() ? &*found : nullptr;
}

// References are positive and not reused while open; after 32767 they start again at 1.
SInt16 CResourceFiles::NextReference()
{
    do
        fLastReference = fLastReference == 32767 ? SInt16(1) : SInt16(fLastReference + 1);
    while (fFiles.contains(fLastReference));
    return fLastReference;
}
