// The system's entry into the module: process attach and detach run the module's own.
#include <windows.h>

#include "PTAdapterWinModule.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
        return PTAdapterWinAttach(instance) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        return PTAdapterWinDetach() ? TRUE : FALSE;
    default:
        return TRUE;
    }
}
