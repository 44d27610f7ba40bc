/*
 * Lays out one vector as a front guard, the lent bytes and a back guard, both guards filled with
 * one byte; GuardsIntact rechecks both ends against that byte.
 */
#include "CGuardedBlock.h"

#include <algorithm>

CGuardedBlock::CGuardedBlock(size_t size) : fBytes(kGuardSize + size + kGuardSize, 0)
{
    std::fill(fBytes.begin(), fBytes.begin() + kGuardSize, kGuardByte);
    std::fill(fBytes.end() - kGuardSize, fBytes.end(), kGuardByte);
}

bool CGuardedBlock::GuardsIntact() const
{
    const auto isGuard = [](Byte byte) { return byte == kGuardByte; };
    return std::all_of(fBytes.begin(), fBytes.begin() + kGuardSize, isGuard) &&
           std::all_of(fBytes.end() - kGuardSize, fBytes.end(), isGuard);
}
