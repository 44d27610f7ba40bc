#include "PlugInOpenAndCloseProcs.h"

namespace
{
// Modules attach and detach one at a time, under the system's loader lock.
SPlugInOpenAndCloseProcs sRegistered;
} // namespace

extern "C" void SetPlugInOpenAndCloseProcs(FicPlugInOpenCloseProc open, FicPlugInOpenCloseProc close)
{
    sRegistered = {open, close};
}

SPlugInOpenAndCloseProcs RegisteredPlugInOpenAndCloseProcs()
{
    return sRegistered;
}

void ForgetPlugInOpenAndCloseProcs()
{
    sRegistered = {};
}
