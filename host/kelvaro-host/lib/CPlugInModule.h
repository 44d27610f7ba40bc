#pragma once
// One plug-in module loaded the way the host loads it, then the real-time and offline kinds
// enabled; closing calls the close entry, then unloads.
// A bundle: the shared library opened from <name>.bundle/Contents/Linux/<name>.so, its entry
// called with the bundle reference (the bundle's absolute path as a C string, kept alive until
// the module is closed), its routine table reached through the exported table word.
// On Windows, a DLL (<name>.dpm): loaded beside the engine library, which the host loaded
// first, its attach handing the engine its open and close procedures; WinPlugInOpen(73), the
// routine table through ordinal 2; WinPlugInClose, then FreeLibrary.

#include <functional>
#include <memory>
#include <string>

#include "CRoutineTable.h"

class CPlugInModule
{
public:
    // Throws CHostError: kHostBundleMissing, kHostNotAPlugIn, or the entry's own code.
    explicit CPlugInModule(const std::string& modulePath);
    ~CPlugInModule();
    CPlugInModule(const CPlugInModule&) = delete;
    CPlugInModule& operator=(const CPlugInModule&) = delete;

    CRoutineTable& Routines() { return *fRoutines; }

    // Where the bundle keeps its library: Contents/Linux/<bundle name without .bundle>.so.
    static std::string LibraryPathOf(const std::string& bundlePath);

private:
    void* Entry(const char* name) const;

    std::string fPath;  // absolute; a bundle's is the reference the module keeps
    void* fLibrary = nullptr;
    std::function<void()> fClose;
    std::unique_ptr<CRoutineTable> fRoutines;
};
