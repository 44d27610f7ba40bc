#pragma once
// The resource files open in the process, each with its resources as loaded: the library's
// one table, used from any thread.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "DigiExtHost.h"
#include "SResource.h"

class CResourceFiles
{
public:
    static CResourceFiles& Instance();

    SInt16 Open(const char* path, DigiExtByteOrderProc byteOrder, SInt16* fileReference);
    SInt16 Close(SInt16 fileReference);
    SInt16 Find(const char* path);
    SInt32 OpenCount();
    // The resource's data stays valid until its file is closed.
    const SResource* Get(SInt16 fileReference, OSType type, SInt16 id);

private:
    struct SOpenFile
    {
        std::string path;
        std::vector<SResource> resources;
    };

    SInt16 NextReference();

    std::mutex fMutex;
    std::map<SInt16, SOpenFile> fFiles;
    SInt16 fLastReference = 0;
};
