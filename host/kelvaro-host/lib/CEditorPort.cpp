/*
 * Connects a process to a platform window sized from the rectangle the process reports. Attach
 * hands the window's port to the process through the routine table. Detach, which the destructor
 * also calls, hands it a null port.
 */
#include "CEditorPort.h"

#include <algorithm>

#include "CEditorWindow.h"
#include "CHostError.h"

CEditorPort::CEditorPort(CHostProcess& process, EKind kind) : fProcess(process)
{
    process.Routines().GetViewRect(process.Type(), process.Index(), &fViewRect);
    fHasView = Width() > 0 && Height() > 0;
    // Sized at least 1 x 1, so a zero or inverted rectangle still yields a window.
    fWindow = std::make_unique<CEditorWindow>(std::max<SInt32>(Width(), 1), std::max<SInt32>(Height(), 1),
                                              kind == EKind::eWindow);
}

CEditorPort::~CEditorPort()
{
    Detach();
}

void CEditorPort::Attach()
{
    // If this throws, fAttached stays false, and Detach then sends nothing.
    ThrowOnHostError(fProcess.Routines().SetViewPort(fProcess.Type(), fProcess.Index(), fWindow->Port()),
                     "giving the plug-in its window");
    fAttached = true;
}

void CEditorPort::Detach()
{
    if (!fAttached)
        return;
    // Cleared before the call, so a second Detach or the destructor sends the null port only once.
    fAttached = false;
    fProcess.Routines().SetViewPort(fProcess.Type(), fProcess.Index(), nullptr);
}
