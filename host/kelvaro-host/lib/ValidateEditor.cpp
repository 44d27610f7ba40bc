// Checks of the editor in the host's window: what it shows, and its life: opened, moved to
// another port, closed.
#include "CEditorPort.h"
#include "CHostProcess.h"
#include "CValidation.h"

namespace
{
constexpr SInt32 kCycles = 5;

std::string OpenCloseCycles(CValidation& validation)
{
    CHostProcess process(validation.Routines(), validation.Type());
    for (SInt32 cycle = 0; cycle < kCycles; ++cycle)
    {
        CEditorPort first(process);
        first.Attach();
        CEditorPort second(process);
        second.Attach();
        if (const ComponentResult code = second.Draw())
            return Mismatch("Draw", code, 0);
        if (const ComponentResult code = second.Click(second.Width() / 2, second.Height() / 2))
            return Mismatch("DoMouseCommand", code, 0);
        const EventRecord nullEvent{};
        if (const ComponentResult code = process.Routines().DoIdle(process.Type(), process.Index(), &nullEvent))
            return Mismatch("DoIdle", code, 0);
        second.Detach();
        first.Detach();
    }
    return "";
}

// An editor drawn from bitmaps that its module cannot find draws nothing: the user would see
// an empty window. Every pixel of the view must be painted after a draw and the idle that
// lets the editor refresh.
std::string PaintsTheWholeWindow(CValidation& validation)
{
    CHostProcess process(validation.Routines(), validation.Type());
    CEditorPort port(process);
    if (!port.HasView())
        return "";
    port.Attach();
    const EventRecord nullEvent{};
    process.Routines().DoIdle(process.Type(), process.Index(), &nullEvent);
    if (const ComponentResult code = port.Draw())
        return Mismatch("Draw", code, 0);
    const size_t unpainted = port.UnpaintedPixels();
    if (unpainted == 0)
        return "";
    return std::to_string(unpainted) + " of " + std::to_string(size_t(port.Width()) * size_t(port.Height())) +
           " pixels of the window were left unpainted (are its bitmaps in the bundle's resources?)";
}
} // namespace

std::vector<SValidationCheck> EditorChecks()
{
    return {
        {"editor paints its whole window", PaintsTheWholeWindow},
        {"editor open and close cycles with port changes", OpenCloseCycles},
    };
}
