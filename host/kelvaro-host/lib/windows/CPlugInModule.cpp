/*
 * Loads a plug-in module on Windows. It first makes sure the host's engine and platform libraries
 * load, and creates the engine in between. It then finds the open, close and routine-table entries
 * by ordinal and opens the plug-in with the interface version. Afterwards it enables the real-time
 * and offline kinds in the routine table. On any failure after loading, the library is freed and
 * the error passed on. The destructor closes the plug-in before freeing its library.
 */
#include "CPlugInModule.h"

#include <windows.h>

#include <filesystem>

#include "CHostEngine.h"
#include "CHostError.h"

namespace
{
using WinPlugInOpenEntry = SInt32 (*)(SInt32 interfaceVersion);
using WinPlugInCloseEntry = SInt32 (*)();

constexpr SInt32 kInterfaceVersion = 73;
constexpr WORD kRoutineTableOrdinal = 2;
constexpr WORD kCloseOrdinal = 3;
constexpr WORD kOpenOrdinal = 4;

constexpr SInt32 kRealTimeKind = 3;
constexpr SInt32 kOfflineKind = 1;

std::string Absolute(const std::string& path)
{
    // On error the result is an empty path, and the existence check in the constructor then
    // reports the module as missing.
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

std::string SystemMessage(DWORD error)
{
    char text[256] = {};
    // FormatMessageA answers the number of characters written, 0 when it finds no text.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    std::string message(text, length);
    // Strips trailing line breaks and periods, so a text such as "Access is denied.\r\n" fits
    // inside the parentheses of an error.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "system error " + std::to_string(error) : message;
}

// The host's libraries lie beside it: the engine library, which the program binds on first use
// and the module imports, and the host platform library, which the module imports. Loaded here
// first, so that a missing one is named rather than showing as a module that does not load.
void RequireHostLibrary(const char* file, const char* role)
{
    // A library already in the process is not loaded again. GetLastError is read right after the
    // failed load.
    if (GetModuleHandleA(file) == nullptr && LoadLibraryA(file) == nullptr)
        throw CHostError(kHostNotAPlugIn, std::string(file) + ", the " + role + ", cannot be loaded (" +
                                              SystemMessage(GetLastError()) + ")");
}

template <typename Function>
Function Ordinal(HMODULE module, WORD ordinal, const std::string& path)
{
    // MAKEINTRESOURCEA turns the ordinal into the form GetProcAddress takes for lookup by number.
    const FARPROC entry = GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
    if (entry == nullptr)
        throw CHostError(kHostNotAPlugIn, path + " (no ordinal " + std::to_string(ordinal) + ")");
    // Passes through void* to convert between function pointer types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(entry));
}
} // namespace

CPlugInModule::CPlugInModule(const std::string& modulePath) : fPath(Absolute(modulePath))
{
    // The engine library is loaded before CHostEngine::Instance() runs, as the engine binds it on
    // first use.
    RequireHostLibrary("DAE.dll", "engine library");
    CHostEngine::Instance();
    RequireHostLibrary("DigiExt.dll", "host platform library");
    if (!std::filesystem::exists(fPath))
        throw CHostError(kHostBundleMissing, modulePath);
    HMODULE module = LoadLibraryA(fPath.c_str());
    if (module == nullptr)
        throw CHostError(kHostNotAPlugIn, modulePath + " (" + SystemMessage(GetLastError()) + ")");
    fLibrary = module;
    try
    {
        // All three entries are resolved before open is called, so a missing ordinal throws while
        // the plug-in is still unopened.
        const auto open = Ordinal<WinPlugInOpenEntry>(module, kOpenOrdinal, modulePath);
        const auto close = Ordinal<WinPlugInCloseEntry>(module, kCloseOrdinal, modulePath);
        fRoutines = std::make_unique<CRoutineTable>(Ordinal<RoutineDescriptorFunction>(module, kRoutineTableOrdinal, modulePath));
        // A non-zero answer is thrown as the error code itself, after close undoes the open.
        const SInt32 opened = open(kInterfaceVersion);
        if (opened != 0)
        {
            close();
            throw CHostError(opened, modulePath + " (WinPlugInOpen, resource file " + fPath + ".rsr)");
        }
        // Stored only after a successful open. A constructor that throws gets no destructor call,
        // so only opened modules are ever closed there.
        fClose = [close] { close(); };
        fRoutines->EnablePlugInType(kRealTimeKind);
        fRoutines->EnablePlugInType(kOfflineKind);
    }
    catch (...)
    {
        // Frees the library on every failure path, because the destructor will not run for a
        // throwing constructor.
        FreeLibrary(module);
        throw;
    }
}

CPlugInModule::~CPlugInModule()
{
    // Close runs first, since its code lives in the library that FreeLibrary unloads.
    fClose();
    FreeLibrary(static_cast<HMODULE>(fLibrary));
}
