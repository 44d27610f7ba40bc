// On Windows the module imports the engine's C functions from the engine library (DAE.dll)
// through its import library: the loader has resolved them before any code of the module runs.
#include "DAECalls.h"

#define KELVARO_IMPORT_PROTOTYPE(result, name, arguments) __declspec(dllimport) result name arguments;
extern "C"
{
    KELVARO_DAE_CALLS(KELVARO_IMPORT_PROTOTYPE)
    KELVARO_DSI_CALLS(KELVARO_IMPORT_PROTOTYPE)
}
#undef KELVARO_IMPORT_PROTOTYPE

SDAECalls gDAE;
SDSICalls gDSI;

#define KELVARO_TAKE_IMPORT(result, name, arguments) calls.name = &name;

void LoadDAE()
{
    SDAECalls calls;
    KELVARO_DAE_CALLS(KELVARO_TAKE_IMPORT)
    gDAE = calls;
}

void InitializeDSICalls()
{
    SDSICalls calls;
    KELVARO_DSI_CALLS(KELVARO_TAKE_IMPORT)
    gDSI = calls;
}

#undef KELVARO_TAKE_IMPORT
