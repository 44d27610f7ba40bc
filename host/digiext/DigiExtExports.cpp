// DigiExt.dll's exports (DigiExt.def gives the module's two their ordinals).
#include "CResourceFiles.h"
#include "DigiExtHost.h"

extern "C" SInt16 DigiExtOpenResourceFile(const char* path, DigiExtByteOrderProc byteOrder,
                                                                SInt16* fileReference)
{
    // Each export forwards to the one process-wide table, so a file a module opens here is the
    // same one the host's Find and Get see.
    return CResourceFiles::Instance().Open(path, byteOrder, fileReference);
}

extern "C" SInt16 DigiExtCloseResourceFile(SInt16 fileReference)
{
    // Closing an unknown or already closed reference answers kResourceFileNotOpen.
    return CResourceFiles::Instance().Close(fileReference);
}

extern "C" SInt16 DigiExtFindResourceFile(const char* path)
{
    return CResourceFiles::Instance().Find(path);
}

extern "C" SInt32 DigiExtOpenResourceFileCount()
{
    return CResourceFiles::Instance().OpenCount();
}

extern "C" const void* DigiExtGetResource(SInt16 fileReference, OSType type, SInt16 id,
                                                                SInt32* size)
{
    const SResource* resource = CResourceFiles::Instance().Get(fileReference, type, id);
    // size may be null; otherwise it gets 0 for a resource not found, which the pointer answers
    // with null.
    if (size != nullptr)
        *size = resource != nullptr ? SInt32(resource->data.size()) : 0;
    return resource != nullptr ? resource->data.data() : nullptr;
}
