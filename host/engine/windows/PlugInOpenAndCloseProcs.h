#pragma once
// What a Windows module hands the engine library when the system attaches it: the procedures
// that open and close the module. The engine keeps the last pair it was given.

#include "HostTypes.h"

using FicPlugInOpenCloseProc = SInt16 (*)();

struct SPlugInOpenAndCloseProcs
{
    FicPlugInOpenCloseProc open = nullptr;
    FicPlugInOpenCloseProc close = nullptr;
};

extern "C" void SetPlugInOpenAndCloseProcs(FicPlugInOpenCloseProc open, FicPlugInOpenCloseProc close);

// The pair last handed over, null ones when none was (or since the last forget).
SPlugInOpenAndCloseProcs RegisteredPlugInOpenAndCloseProcs();
// For the host once the module that gave them is unloaded.
void ForgetPlugInOpenAndCloseProcs();
