/*
 * Supplies one live process's arguments from its saved chunks, a zeroed buffer of the engine's
 * largest block wired into a connection, and chunk blocks built from the saved bytes.
 */
#include "CSoundArguments.h"

#include <algorithm>
#include <cstring>

#include "CHostEngine.h"

CSoundArguments::CSoundArguments(CHostProcess& process)
    : fProcess(process),
      fChunks(process.SaveChunks()),
      fBuffer(size_t(CHostEngine::Instance().Settings().fMaximumRTASQuantum.load())),
      fConnection{fBuffer.data()}
{
    for (const ChunkBytes& chunk : fChunks)
        fChunkIDs.push_back(reinterpret_cast<const SFicPlugInChunk*>(chunk.data())->fChunkID);
}

void CSoundArguments::FillRecord(Byte* record, size_t size)
{
    std::memset(record, 0, size);
}

// A plug-in without chunks gets a bare header.
std::vector<Byte> CSoundArguments::Chunk(OSType, OSType id, bool toFill)
{
    const auto known = std::find(fChunkIDs.begin(), fChunkIDs.end(), id);
    ChunkBytes saved(size_t(kChunkHeaderSize), 0);
    if (!fChunks.empty())
        saved = known != fChunkIDs.end() ? fChunks[size_t(known - fChunkIDs.begin())] : fChunks.front();
    if (!toFill && !fChunks.empty())
        return saved;
    // To fill, a zeroed block of the same size whose header carries that size and the requested
    // ID.
    ChunkBytes block(saved.size(), 0);
    auto* header = reinterpret_cast<SFicPlugInChunk*>(block.data());
    header->fSize = SInt32(block.size());
    header->fChunkID = id;
    return block;
}
