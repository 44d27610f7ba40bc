#pragma once
// The plug-in's editor during a run, as the command asks for it: a window shown while the audio
// plays (--window), or an offscreen one whose picture is saved at the end (--snapshot); none
// otherwise.

#include <functional>
#include <memory>

#include "CAutomatedProcess.h"
#include "HostCommand.h"
#include "Playback.h"

class CEditorPort;

class CRunEditor
{
public:
    // Opens the editor the command asks for; throws std::runtime_error when the plug-in shows
    // none, or this build has no windows.
    CRunEditor(CHostProcess& process, const SHostCommand& command);
    ~CRunEditor();
    CRunEditor(const CRunEditor&) = delete;
    CRunEditor& operator=(const CRunEditor&) = delete;

    // What Play calls to serve the shown window's clicks and exposures (false once it is closed);
    // empty when no window is shown.
    std::function<bool()> WindowEvents();
    // After the audio: the window stays until the user closes it (unless it was closed during the
    // audio), then the picture is saved.
    void Finish(CAutomatedProcess& automated, EPlaybackEnd end);

private:
    const SHostCommand& fCommand;
    std::unique_ptr<CEditorPort> fPort;
};
