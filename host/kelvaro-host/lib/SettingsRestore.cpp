/*
 * Restores each chunk of a settings file into the process and settles it. It then compares the
 * chunks the plug-in saves before and after the restore. A chunk whose data differed from what the
 * process held, but left the held data unchanged, draws a warning.
 */
#include "SettingsRestore.h"

#include <algorithm>

#include "CHostError.h"
#include "FourCCText.h"
#include "SettingsFile.h"

namespace
{
OSType ChunkID(const ChunkBytes& chunk)
{
    // Reads the id from the chunk's header in place, so the chunk must be at least a full header
    // long.
    return reinterpret_cast<const SFicPlugInChunk*>(chunk.data())->fChunkID;
}

bool SameData(const ChunkBytes& first, const ChunkBytes& second)
{
    // Compares only the bytes after the header, so header fields never matter. Chunks of different
    // lengths count as different.
    return std::equal(first.begin() + kChunkHeaderSize, first.end(), second.begin() + kChunkHeaderSize, second.end());
}

// The process's chunk of the given id, empty when it has none.
ChunkBytes ChunkWithID(const std::vector<ChunkBytes>& chunks, OSType id)
{
    const auto found = std::find_if(chunks.begin(), chunks.end(), [id](const ChunkBytes& chunk) { return ChunkID(chunk) == id; });
    // A missing id yields a header-only chunk, whose empty data differs from the data of any chunk
    // that has some.
    return found != chunks.end() ? *found : ChunkBytes(size_t(kChunkHeaderSize));
}
} // namespace

// Ignored: the settings were other than the file's before, and did not change.
void RestoreSettingsFile(CAutomatedProcess& automated, const std::string& path, std::ostream& warnings)
{
    CHostProcess& process = automated.Process();
    const std::vector<ChunkBytes> chunks = SettingsFile::Read(path);
    const std::vector<ChunkBytes> before = process.SaveChunks();
    for (const ChunkBytes& chunk : chunks)
        ThrowOnHostError(process.RestoreChunk(chunk), "restoring the settings of " + path);
    automated.Settle();
    if (chunks.empty())
        warnings << "kelvaro-host: warning: settings file " << path << " holds no settings\n";
    const std::vector<ChunkBytes> after = process.SaveChunks();
    for (const ChunkBytes& chunk : chunks)
    {
        const ChunkBytes held = ChunkWithID(before, ChunkID(chunk));
        // Warns only when the restore had something to change and changed nothing. A file chunk
        // equal to the one held before never warns.
        if (!SameData(chunk, held) && SameData(held, ChunkWithID(after, ChunkID(chunk))))
            warnings << "kelvaro-host: warning: the plug-in ignored the settings chunk '" << FourCCText(ChunkID(chunk))
                     << "' of " << path << "; it runs with the settings it had\n";
    }
}
