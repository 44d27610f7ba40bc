#include "RunEditor.h"

#include <stdexcept>
#include <thread>

#include "CEditorPort.h"

namespace
{
// Several of an editor's refresh periods (typically 20 ms).
constexpr std::chrono::milliseconds kSnapshotIdleTime{100};

// Until the user closes the window, clicks and exposures reach the plug-in and it gets idle time.
void ServeWindow(CEditorPort& port, CAutomatedProcess& automated)
{
    while (port.ServeWindowEvents())
    {
        automated.Settle();
        std::this_thread::sleep_for(CIdlePump::kInterval);
    }
}

// A render as fast as it goes can end between two of the editor's refreshes; the picture is
// taken after the window has had idle time to show the end of the audio, as a user would see it.
void SaveSnapshot(std::unique_ptr<CEditorPort>& port, CAutomatedProcess& automated, const std::string& path)
{
    if (!port->SavePicture(path))
    {
        port = std::make_unique<CEditorPort>(automated.Process());
        port->Attach();
    }
    const auto settled = std::chrono::steady_clock::now() + kSnapshotIdleTime;
    automated.Idle().RunUntil([settled] { return std::chrono::steady_clock::now() >= settled; });
    port->Draw();
    if (!port->SavePicture(path))
        throw std::runtime_error("the window picture could not be written to " + path);
}
} // namespace

// The plug-in window as the user asked for it: a real one, or an offscreen one for the snapshot.
CRunEditor::CRunEditor(CHostProcess& process, const SHostCommand& command) : fCommand(command)
{
    if (!command.fWindow && !command.fSnapshot)
        return;
    fPort = std::make_unique<CEditorPort>(process, command.fWindow ? CEditorPort::EKind::eWindow
                                                                   : CEditorPort::EKind::ePicture);
    if (!fPort->HasView())
        throw std::runtime_error("the plug-in shows no editor view");
    fPort->Attach();
}

CRunEditor::~CRunEditor() = default;

std::function<bool()> CRunEditor::WindowEvents()
{
    if (!fCommand.fWindow)
        return {};
    return [this] { return fPort->ServeWindowEvents(); };
}

void CRunEditor::Finish(CAutomatedProcess& automated, EPlaybackEnd end)
{
    if (fCommand.fWindow && end == EPlaybackEnd::eInputPlayed)
        ServeWindow(*fPort, automated);
    if (fCommand.fSnapshot)
        SaveSnapshot(fPort, automated, *fCommand.fSnapshot);
}
