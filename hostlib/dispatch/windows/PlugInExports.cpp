#include "PlugInExports.h"

// Ordinal 2 of a Windows module: the table function itself.
extern "C" ComponentResult _PI_GetRoutineDescriptor(SInt32 selector, PlugInRoutine* out)
{
    return PI_GetRoutineDescriptor(selector, out);
}
