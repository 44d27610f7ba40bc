/*
 * Loads a plug-in bundle's shared library and looks up its open entry, its close entry and its
 * routine-table word. It then opens the plug-in with the bundle's absolute path and enables the
 * two kinds the host runs. The destructor calls the close entry and then unloads. Any failure
 * after the library is loaded unloads it again before the error reaches the caller.
 */
#include "CPlugInModule.h"

#include <dlfcn.h>

#include <filesystem>

#include "CHostEngine.h"
#include "CHostError.h"

namespace
{
using NewMachOPlugInEntry = SInt16 (*)(const char* bundleReference);
using CloseMachOPlugInEntry = void (*)();

// The kinds of plug-in type this host runs; the others stay hidden from it.
constexpr SInt32 kRealTimeKind = 3;
constexpr SInt32 kOfflineKind = 1;

std::string Absolute(const std::string& path)
{
    std::error_code ignored;
    // Errors are ignored: a failed call gives an empty path, which the existence check then
    // reports as a missing bundle.
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}
} // namespace

std::string CPlugInModule::LibraryPathOf(const std::string& bundlePath)
{
    std::filesystem::path bundle = std::filesystem::path(bundlePath).lexically_normal();
    // A trailing slash leaves no filename, so the parent is taken: "a/X.bundle/" becomes
    // "a/X.bundle", giving "a/X.bundle/Contents/Linux/X.so".
    if (!bundle.has_filename())
        bundle = bundle.parent_path();
    return (bundle / "Contents" / "Linux" / bundle.stem()).string() + ".so";
}

CPlugInModule::CPlugInModule(const std::string& bundlePath) : fPath(Absolute(bundlePath))
{
    // The module finds the engine's functions by name among those already loaded.
    CHostEngine::Instance();
    if (!std::filesystem::exists(fPath))
        throw CHostError(kHostBundleMissing, bundlePath);
    const std::string library = LibraryPathOf(fPath);
    if (!std::filesystem::is_directory(fPath) || !std::filesystem::is_regular_file(library))
        throw CHostError(kHostNotAPlugIn, bundlePath + " (no library at Contents/Linux)");
    fLibrary = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (fLibrary == nullptr)
        throw CHostError(kHostNotAPlugIn, bundlePath + " (" + dlerror() + ")");
    try
    {
        auto open = reinterpret_cast<NewMachOPlugInEntry>(Entry("NewMachOPlugIn"));
        fClose = reinterpret_cast<CloseMachOPlugInEntry>(Entry("CloseMachOPlugIn"));
        // The exported symbol is a variable that holds the table function, so its address is
        // dereferenced, not called.
        auto* tableWord = static_cast<RoutineDescriptorFunction*>(Entry("_PI_GetRoutineDescriptor"));
        if (*tableWord == nullptr)
            throw CHostError(kHostNotAPlugIn, bundlePath + " (empty routine table word)");
        fRoutines = std::make_unique<CRoutineTable>(*tableWord);
        // fPath's characters go to the plug-in as its bundle reference; fPath lives until the
        // destructor has called the close entry.
        const SInt16 opened = open(fPath.c_str());
        if (opened != 0)
        {
            // The close entry is called even when opening failed, before the catch unloads the
            // library.
            fClose();
            throw CHostError(opened, bundlePath + " (entry NewMachOPlugIn)");
        }
        fRoutines->EnablePlugInType(kRealTimeKind);
        fRoutines->EnablePlugInType(kOfflineKind);
    }
    catch (...)
    {
        dlclose(fLibrary);
        throw;
    }
}

CPlugInModule::~CPlugInModule()
{
    fClose();
    dlclose(fLibrary);
}

void* CPlugInModule::Entry(const char* name) const
{
    void* entry = dlsym(fLibrary, name);
    if (entry == nullptr)
        throw CHostError(kHostNotAPlugIn, fPath + " (no " + name + ")");
    return entry;
}
