#pragma once
// The host platform library's (DigiExt.dll) port operations, which a Windows module imports by
// ordinal to find where its editor goes. A port is the host's graphics port record; the module
// never reads it itself.

#include "DigiExtResourceFiles.h"
#include "HostRecords.h"

// The host program's graphics port: the native window of the plug-in window and the port's
// origin point, as its two signed 16-bit values (first, second).
struct SDigiExtPort
{
    void* fNativeWindow;
    Point fOrigin;
};

extern "C"
{
    // Ordinal 7: the port's native window (an HWND), or null for a null port.
    KELVARO_DIGIEXT_API void* DigiExtGetPortNativeWindow(GrafPtr port);
    // Ordinal 7002: the port's origin point; (0, 0) for a null port.
    KELVARO_DIGIEXT_API void DigiExtGetPortOrigin(GrafPtr port, Point* origin);
}
