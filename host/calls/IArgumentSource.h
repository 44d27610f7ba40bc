#pragma once
// Where a routine call's arguments come from: a sound host's values (validation) or a fuzzer's
// edge values. Each answer is asked for in the order the routine takes its arguments.

#include <cstddef>
#include <vector>

#include "HostRecords.h"
#include "SFicPlugInChunk.h"

class IArgumentSource
{
public:
    virtual ~IArgumentSource() = default;

    virtual OSType ProcessType() = 0;
    virtual SInt32 ProcessIndex() = 0;
    // A control, meter, port, chunk or stem number: counted from 1.
    virtual SInt32 Index() = 0;
    // Any other long: values, sample counts, rates, selectors, kinds.
    virtual SInt32 Number() = 0;
    // Chunk ids, controller types, categories.
    virtual OSType Code() = 0;
    // The maxLen of the call's text output; its buffer holds maxLen + 1 bytes.
    virtual SInt32 TextLength() = 0;
    // For a record the host may leave out.
    virtual bool LeaveOut() = 0;
    virtual void FillRecord(Byte* record, size_t size) = 0;
    virtual GrafPtr Port() = 0;
    // A connection object of the host's for a port of a process of the type.
    virtual void* Connection(OSType type) = 0;
    // A whole chunk, header and data: for a chunk to give the plug-in, or the block (its size
    // field set) that the host hands over for the plug-in to fill.
    virtual std::vector<Byte> Chunk(OSType type, OSType id, bool toFill) = 0;
};
