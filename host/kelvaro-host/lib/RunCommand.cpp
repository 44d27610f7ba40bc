/*
 * Carries out the run command, playing an input through the plug-in's stereo real-time type.
 * RunPlugIn loads the module, checks the block length against the engine's maximum, opens the
 * input and the output, restores and applies settings, and renders through a CRenderSession.
 * Render keeps the editor open while Play serves the main thread, then winds the session down in
 * order. The output is committed only after rendering returns, and the controls, the rendering
 * figures and any saved settings come last.
 */
#include "RunCommand.h"

#include <chrono>
#include <iomanip>
#include <stdexcept>

#include "AudioFileIO.h"
#include "CAutomatedProcess.h"
#include "CHostEngine.h"
#include "CHostError.h"
#include "CPlugInModule.h"
#include "CRenderSession.h"
#include "DemoProgramme.h"
#include "Playback.h"
#include "RunEditor.h"
#include "SettingsFile.h"
#include "SettingsRestore.h"
#include "UserSettings.h"
#include "StereoType.h"

namespace
{
// Rendered audio nobody asked to keep.
class CDiscardedAudio : public IAudioSink
{
public:
    // Output without --output goes here, so the session always has a sink to write to.
    void Write(const float* const*, size_t) override {}
};

std::unique_ptr<AudioSource> OpenInput(const SHostCommand& command, std::ostream& warnings)
{
    if (!command.fInput)
        return std::make_unique<DemoProgramme>();
    auto file = OpenAudioFile(*command.fInput);
    // More than two channels plays anyway, with a warning, since the source plays only its first
    // two.
    if (file->channels() > 2)
        warnings << "kelvaro-host: warning: " << *command.fInput << " has " << file->channels()
                 << " channels; only the first two are played\n";
    return file;
}

void WriteControls(CHostProcess& process, std::ostream& out)
{
    out << "controls:";
    // Controls are numbered from 1 and printed on one line, such as "controls: Gain = 0 dB, Mix =
    // 50%".
    for (SInt32 control = 1; control <= process.NumControls(); ++control)
        out << (control > 1 ? "," : "") << ' ' << process.ControlName(control) << " = "
            << process.ValueText(control, process.ControlValue(control));
    out << '\n';
}

void WriteRendering(const CRenderSession& session, SInt32 block, SInt32 sampleRate, EPlaybackEnd end,
                    std::ostream& out)
{
    const CRenderSession::SLoad load = session.Load();
    out << std::fixed << std::setprecision(2);
    if (end == EPlaybackEnd::eWindowClosed)
        out << "stopped when the window was closed, after " << double(session.FramesDone()) / sampleRate
            << " s of the input\n";
    out << "blocks rendered: " << session.Blocks() << " of " << block << " samples\n"
        << "render load: mean " << load.fMean * 100.0 << "%, worst " << load.fWorst * 100.0
        << "% of the block's duration\n";
}

// The editor, when asked for, is open while the audio plays, as a user watches it.
EPlaybackEnd Render(CRenderSession& session, CAutomatedProcess& automated, AudioSource& input, IAudioSink& output,
                    const SHostCommand& command)
{
    // Built before the session starts, so a plug-in with no editor view stops the run before any
    // audio is rendered.
    CRunEditor editor(automated.Process(), command);
    session.Attach(automated.Process(), input, output);
    session.Start(command.fRealTime ? CRealTimeEngine::EPacing::eSoundCard : CRealTimeEngine::EPacing::eAsFastAsPossible,
                  CRenderSession::EEnd::eStopAtTheEnd);
    const EPlaybackEnd end = Play(session, automated.Idle(), editor.WindowEvents());
    // The session is stopped, its rendered audio delivered and the session detached before the
    // process settles and the editor finishes.
    session.Stop();
    session.DeliverRendered();
    session.Detach();
    automated.Settle();
    editor.Finish(automated, end);
    return end;
}
} // namespace

void RunPlugIn(const SHostCommand& command, std::ostream& out, std::ostream& warnings)
{
    // Loading the module loads the host's libraries, the engine's first.
    CPlugInModule module(command.fBundle);
    CHostEngine& engine = CHostEngine::Instance();
    // The maximum is read once and used both for the --block check and to size the session.
    const SInt32 maximumBlock = engine.Settings().fMaximumRTASQuantum.load();
    if (command.fBlock > maximumBlock)
        throw std::runtime_error("--block: the engine's blocks are at most " + std::to_string(maximumBlock) + " samples");
    const std::unique_ptr<AudioSource> input = OpenInput(command, warnings);

    CRoutineTable& routines = module.Routines();
    const OSType type = FindStereoRealTimeType(routines);
    // The plug-in runs at the input's own sample rate.
    ThrowOnHostError(routines.SetSampleRate(input->sampleRate()), "setting the sample rate");
    engine.RealTime().SetBlockLength(command.fBlock);

    CRenderSession session(engine.RealTime(), maximumBlock);
    CAutomatedProcess automated(routines, type);
    CHostProcess& process = automated.Process();
    // Opened before anything is rendered, so that an output that cannot be written stops the run at once.
    std::unique_ptr<IAudioFileSink> file;
    if (command.fOutput)
        file = CreateAudioFile(*command.fOutput, input->sampleRate(), size_t(process.NumOutputs()));
    CDiscardedAudio discarded;
    IAudioSink& output = file ? static_cast<IAudioSink&>(*file) : discarded;
    // The settings file is restored and settled before the --set changes, so those changes
    // override it.
    if (command.fSettingsFile)
        RestoreSettingsFile(automated, *command.fSettingsFile, warnings);
    automated.Settle();
    ApplyUserSettings(process, command.fSettings);
    automated.Settle();

    const EPlaybackEnd end = Render(session, automated, *input, output, command);
    // Reached only when Render returns normally, so an exception leaves the output uncommitted and
    // its destructor removes the temporary.
    if (file)
        file->Commit();

    WriteControls(process, out);
    WriteRendering(session, command.fBlock, input->sampleRate(), end, out);
    // Saved after rendering, so the file holds the settings as they ended.
    if (command.fSaveSettingsFile)
        SettingsFile::Write(*command.fSaveSettingsFile, process.SaveChunks());
}
