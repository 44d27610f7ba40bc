#pragma once
// The arguments a sound host passes to one live process: its type and index, the first control,
// meter and port, numbers 0, a text length of 31, zeroed records, none where a record may be left
// out (idle events included), no callbacks, no window, a connection object with a buffer of the
// engine's largest block, and the process's own chunks (or a block of exactly the size the
// plug-in asks for, to fill).

#include <vector>

#include "CHostProcess.h"
#include "IArgumentSource.h"
#include "SRTASInstance.h"

class CSoundArguments : public IArgumentSource
{
public:
    explicit CSoundArguments(CHostProcess& process);

    OSType ProcessType() override { return fProcess.Type(); }
    SInt32 ProcessIndex() override { return fProcess.Index(); }
    SInt32 Index() override { return 1; }
    SInt32 Number() override { return 0; }
    OSType Code() override { return fChunkIDs.empty() ? 0 : fChunkIDs.front(); }
    SInt32 TextLength() override { return 31; }
    bool LeaveOut() override { return true; }
    void FillRecord(Byte* record, size_t size) override;
    GrafPtr Port() override { return nullptr; }
    void* Connection(OSType) override { return &fConnection; }
    std::vector<Byte> Chunk(OSType type, OSType id, bool toFill) override;

private:
    CHostProcess& fProcess;
    std::vector<ChunkBytes> fChunks;
    std::vector<OSType> fChunkIDs;
    std::vector<float> fBuffer;
    SRTASConnection fConnection;
};
