// The Windows entry's platform functions over the system's module functions and the host
// platform library's resource-file ordinals.
#include <windows.h>

#include "DigiExtResourceFiles.h"
#include "PTAdapterWinPlatform.h"

namespace
{
constexpr SInt16 kNoResourceFile = -1;
// Holds the file id that DigiExtOpenResourceFile writes through its last argument, or -1 while no
// file is open.
SInt16 sResourceFile = kNoResourceFile;
} // namespace

SInt32 PTAdapterWinGetModuleFileName(void* module, char* path, SInt32 capacity)
{
    // The system answers the full capacity when it cuts the name short, which the entry treats as
    // no path.
    return SInt32(GetModuleFileNameA(static_cast<HMODULE>(module), path, DWORD(capacity)));
}

void* PTAdapterWinFindLoadedModule(const char* name)
{
    return GetModuleHandleA(name);
}

PTAdapterWinProc PTAdapterWinFindProcedure(void* module, const char* name)
{
    // Converted through void* because the cast goes between function pointer types.
    return reinterpret_cast<PTAdapterWinProc>(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)));
}

SInt16 PTAdapterWinOpenResourceFile(const char* path, PTAdapterResourceByteOrderProc byteOrder)
{
    return DigiExtOpenResourceFile(path, byteOrder, &sResourceFile);
}

void PTAdapterWinCloseResourceFile()
{
    DigiExtCloseResourceFile(sResourceFile);
    // Reset after the close, so no id of a closed file stays behind.
    sResourceFile = kNoResourceFile;
}
