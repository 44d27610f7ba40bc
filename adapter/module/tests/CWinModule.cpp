/*
 * Loads a plug-in module with LoadLibraryA, frees it on destruction, and reaches its exports by
 * ordinal. Ordinal 4 opens with an interface version, ordinal 3 closes, and ordinal 2 answers a
 * routine for a selector. ProcessTypeCountOrError goes through ordinal 2 twice, enabling the
 * real-time kind before it counts types.
 */
#include "CWinModule.h"

namespace
{
constexpr SInt32 kGetNumProcessTypes = 22;
constexpr SInt32 kEnablePlugInType = 91;
constexpr SInt32 kRealTimeKind = 3;

template <typename Function>
Function* As(FARPROC procedure)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(procedure));
}
} // namespace

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    // With no backslash, find_last_of gives npos and npos + 1 wraps to 0, so the folder is empty;
    // a failed lookup with length 0 also gives an empty folder.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

CWinModule::CWinModule(const std::string& path) : fModule(LoadLibraryA(path.c_str()))
{
    if (fModule == nullptr)
        fLoadError = GetLastError();
}

CWinModule::~CWinModule()
{
    if (fModule != nullptr)
        FreeLibrary(fModule);
}

FARPROC CWinModule::Ordinal(WORD ordinal) const
{
    return GetProcAddress(fModule, MAKEINTRESOURCEA(ordinal));
}

SInt32 CWinModule::Open(SInt32 interfaceVersion) const
{
    return As<SInt32(SInt32)>(Ordinal(4))(interfaceVersion);
}

SInt32 CWinModule::Close() const
{
    return As<SInt32()>(Ordinal(3))();
}

template <typename Function>
Function* CWinModule::Routine(SInt32 selector) const
{
    void (*routine)() = nullptr;
    As<ComponentResult(SInt32, void (**)())>(Ordinal(2))(selector, &routine);
    return reinterpret_cast<Function*>(routine);
}

// The host enables the real-time kind first: only the types of enabled kinds are counted.
SInt32 CWinModule::ProcessTypeCountOrError() const
{
    const ComponentResult enabled = Routine<ComponentResult(SInt32)>(kEnablePlugInType)(kRealTimeKind);
    if (enabled != 0)
        return enabled;
    SInt16 count = 0;
    const ComponentResult result = Routine<ComponentResult(SInt16*)>(kGetNumProcessTypes)(&count);
    // A result of 0 answers the count; any other result is answered in its place.
    return result != 0 ? result : count;
}
