#pragma once
// A Windows plug-in module loaded by the system, as the host holds it: its four doors by
// ordinal, and the routine the tests use to see whether its group exists.

#include <windows.h>

#include <string>

#include "HostTypes.h"

// The folder of the test program, where the build puts the modules and the host's DLLs; with
// the trailing backslash.
std::string ProgramFolder();

class CWinModule
{
public:
    // LoadLibrary of the file; IsLoaded() tells whether the system attached it.
    explicit CWinModule(const std::string& path);
    ~CWinModule();
    CWinModule(const CWinModule&) = delete;
    CWinModule& operator=(const CWinModule&) = delete;

    bool IsLoaded() const { return fModule != nullptr; }
    HMODULE Handle() const { return fModule; }
    // The error the system gave when it did not load.
    DWORD LoadError() const { return fLoadError; }

    SInt32 Open(SInt32 interfaceVersion) const;
    SInt32 Close() const;
    // The count of real-time types through the routine table (ordinal 2), or the error code when
    // a routine answers one (-7053 when the module has no group).
    SInt32 ProcessTypeCountOrError() const;

private:
    FARPROC Ordinal(WORD ordinal) const;
    // A routine of the table through ordinal 2.
    template <typename Function>
    Function* Routine(SInt32 selector) const;

    HMODULE fModule = nullptr;
    DWORD fLoadError = 0;
};
