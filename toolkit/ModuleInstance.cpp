/*
 * Holds the module handle in one process-wide variable, null until set.
 */
#include "ModuleInstance.h"

namespace
{
void* moduleInstance = nullptr;
}

void setModuleInstance(void* handle)
{
    moduleInstance = handle;
}

void* getModuleInstance()
{
    return moduleInstance;
}
