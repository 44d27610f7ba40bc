#pragma once
// The host platform library's (DigiExt.dll) resource-file operations, which a Windows module
// imports by ordinal. The file's format is ResourceFileFormat.h (host/resource-file).

#include "HostTypes.h"

// Run on each resource as the file is opened: turns the fixed fields of the types the module
// knows into the machine's byte order; answers 1 for a type it knows, 0 for any other.
// DigiExt.dll's own build defines these; everyone else imports them.
#if defined(KELVARO_BUILDING_DIGIEXT)
#define KELVARO_DIGIEXT_API
#else
#define KELVARO_DIGIEXT_API __declspec(dllimport)
#endif

using DigiExtByteOrderProc = SInt32 (*)(OSType type, void* data, SInt32 size);

extern "C"
{
    // Ordinal 6562: loads every resource of the file at path, running byteOrder (when not null)
    // on each, and keeps them until the close. Answers 0 and the file's reference, or -43 (no
    // such file), -36 (unreadable), -199 (not a resource file, or damaged); nothing stays open
    // after an error.
    KELVARO_DIGIEXT_API SInt16 DigiExtOpenResourceFile(const char* path, DigiExtByteOrderProc byteOrder,
                                                         SInt16* fileReference);
    // Ordinal 6563: answers 0, or -192 for a reference that is not open.
    KELVARO_DIGIEXT_API SInt16 DigiExtCloseResourceFile(SInt16 fileReference);
}
