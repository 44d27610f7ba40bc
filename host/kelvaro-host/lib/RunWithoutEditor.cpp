// A build without the toolkit has no windows: a run shows no editor and takes no picture.
#include "RunEditor.h"

#include <stdexcept>

// Never made here; defined so that the editor's holder can be destroyed.
class CEditorPort
{
};

CRunEditor::CRunEditor(CHostProcess&, const SHostCommand& command) : fCommand(command)
{
    if (command.fWindow || command.fSnapshot)
        throw std::runtime_error("--window and --snapshot need windows, which this build of kelvaro-host has not");
}

CRunEditor::~CRunEditor() = default;

std::function<bool()> CRunEditor::WindowEvents()
{
    return {};
}

void CRunEditor::Finish(CAutomatedProcess&, EPlaybackEnd)
{
}
