#pragma once
// The sample rates a type claims, read from its sample-rate support answer as this host reads
// it: the base rates (up to 48 kHz) always; bit 1 adds the double rates (88.2 and 96 kHz), bit 2
// the quadruple (176.4 and 192 kHz), bit 3 the octuple (352.8 and 384 kHz).

#include <vector>

#include "CRoutineTable.h"

// Lowest first, from 8 kHz to 384 kHz.
std::vector<SInt32> ClaimedSampleRates(CRoutineTable& routines, OSType type);
