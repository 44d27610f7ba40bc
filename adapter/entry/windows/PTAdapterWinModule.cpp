/*
 * Runs the module's life on Windows around one shared SWinModuleState. Attach keeps the instance
 * handle and looks for "SetPlugInOpenAndCloseProcs" in an already loaded "DAE.DLL". When it finds
 * it, it hands over PTAdapterWinOpen and PTAdapterWinClose; otherwise it opens at once, and detach
 * later closes. Opens and closes are counted: only the first open opens the resource file and
 * calls NewPlugIn, and only the last close after a successful first open deletes the group and
 * closes the file.
 */
#include "PTAdapterWinModule.h"

#include <cstring>

#include "AdapterModuleHandle.h"
#include "PTAdapterGroupLifetime.h"
#include "PTAdapterWinEntry.h"
#include "PTAdapterWinPlatform.h"

namespace
{
constexpr SInt32 kPathCapacity = 256;
constexpr char kResourceSuffix[] = ".rsr";
constexpr SInt16 kNoResourcePath = -37;

struct SWinModuleState
{
    void* instance = nullptr;
    char modulePath[kPathCapacity] = {};
    char resourcePath[kPathCapacity] = {};
    SInt32 openCount = 0;
    // Set only by a first open whose NewPlugIn answered 0; the last close undoes nothing unless it
    // is set.
    bool openSucceeded = false;
    bool openedByEngine = false;  // the engine took the open and close procedures
};

SWinModuleState sModule;

// A module path cut short would name another file, so it counts as no path.
bool TakeResourcePath()
{
    sModule.resourcePath[0] = '\0';
    const SInt32 length = PTAdapterWinGetModuleFileName(sModule.instance, sModule.modulePath, kPathCapacity);
    // The platform answers the full capacity for a name it cut short, so a length of 256 counts as
    // no path.
    if (length <= 0 || length >= kPathCapacity)
        return false;
    sModule.modulePath[length] = '\0';
    // sizeof counts the terminator: 251 characters plus ".rsr" and the terminator fill 256
    // exactly, while 252 fails and the open answers kNoResourcePath.
    if (size_t(length) + sizeof(kResourceSuffix) > size_t(kPathCapacity))
        return false;
    std::memcpy(sModule.resourcePath, sModule.modulePath, size_t(length));
    std::memcpy(sModule.resourcePath + length, kResourceSuffix, sizeof(kResourceSuffix));
    return true;
}

SInt16 OpenFirstTime()
{
    // Cleared first, so a failure after an earlier successful open cannot make the last close act
    // again.
    sModule.openSucceeded = false;
    if (!TakeResourcePath())
        return kNoResourcePath;
    // Without its resources the host cannot tell what the module is: the open fails.
    const SInt16 opened = PTAdapterWinOpenResourceFile(sModule.resourcePath, &PTAdapterResourceByteOrder);
    if (opened != 0)
        return opened;
    const SInt16 result = NewPlugIn(0);
    sModule.openSucceeded = result == 0;
    if (!sModule.openSucceeded)
    {
        // Undone in the same order as the last close: the group first, then the resource file.
        PTAdapterDeleteGroup();
        PTAdapterWinCloseResourceFile();
    }
    return result;
}

PTAdapterWinSetOpenAndCloseProcs FindSetOpenAndCloseProcs()
{
    void* engine = PTAdapterWinFindLoadedModule("DAE.DLL");
    if (engine == nullptr)
        return nullptr;
    return reinterpret_cast<PTAdapterWinSetOpenAndCloseProcs>(
        PTAdapterWinFindProcedure(engine, "SetPlugInOpenAndCloseProcs"));
}

template <typename Step>
bool SucceedsWithoutException(Step step)
{
    try
    {
        return step();
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

bool PTAdapterWinAttach(void* moduleInstance)
{
    return SucceedsWithoutException([moduleInstance] {
        // Kept before any open, because the open reads it to find the module's path.
        sModule.instance = moduleInstance;
        gPTAdapterModuleHandle = moduleInstance;
        const PTAdapterWinSetOpenAndCloseProcs setOpenAndCloseProcs = FindSetOpenAndCloseProcs();
        sModule.openedByEngine = setOpenAndCloseProcs != nullptr;
        if (!sModule.openedByEngine)
            return PTAdapterWinOpen() == 0;
        setOpenAndCloseProcs(&PTAdapterWinOpen, &PTAdapterWinClose);
        return true;
    });
}

bool PTAdapterWinDetach()
{
    return SucceedsWithoutException([] {
        if (!sModule.openedByEngine)
            PTAdapterWinClose();
        return true;
    });
}

SInt16 PTAdapterWinOpen()
{
    if (++sModule.openCount > 1)
        return 0;
    const SInt16 result = OpenFirstTime();
    // A failed first open is not counted, so the next open is first again, and a close in between
    // finds a count of 0 and does nothing.
    if (result != 0)
        sModule.openCount = 0;
    return result;
}

SInt16 PTAdapterWinClose()
{
    if (sModule.openCount == 0)
        return 0;
    if (--sModule.openCount == 0 && sModule.openSucceeded)
    {
        sModule.openSucceeded = false;
        PTAdapterDeleteGroup();
        PTAdapterWinCloseResourceFile();
    }
    return 0;
}
