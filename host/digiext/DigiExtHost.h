#pragma once
// DigiExt.dll as the host program sees it: the module's two resource-file operations, and the
// host's own look at the files the modules opened.

#include "DigiExtResourceFiles.h"

extern "C"
{
    // The reference of the open file with that path (compared without case, either slash), or -1.
    KELVARO_DIGIEXT_API SInt16 DigiExtFindResourceFile(const char* path);
    KELVARO_DIGIEXT_API SInt32 DigiExtOpenResourceFileCount();
    // A resource of an open file as loaded (after the byte-order callback) and its size, or null.
    KELVARO_DIGIEXT_API const void* DigiExtGetResource(SInt16 fileReference, OSType type, SInt16 id, SInt32* size);
}
