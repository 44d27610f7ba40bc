#pragma once
// Bytes the host lends a routine, with guard bytes on both sides: a routine that writes wider
// than the host's type, past the length it was given, or before the start overwrites a guard.

#include <cstddef>
#include <vector>

#include "HostTypes.h"

class CGuardedBlock
{
public:
    explicit CGuardedBlock(size_t size);

    Byte* Data() { return fBytes.data() + kGuardSize; }
    size_t Size() const { return fBytes.size() - 2 * kGuardSize; }
    bool GuardsIntact() const;

private:
    static constexpr size_t kGuardSize = 16;
    static constexpr Byte kGuardByte = 0xA5;
    std::vector<Byte> fBytes;
};
