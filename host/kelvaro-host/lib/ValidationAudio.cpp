/*
 * Shared pieces for the rendering checks: the real-time engine and its largest block, a stereo
 * test signal, a render through a new process of the type under test, and comparisons of the
 * result. Render drives a session on the engine while the main thread loops: it runs a step,
 * transfers audio and settles the process, until the session finishes or a step fails. Only then
 * does afterwards run on the stopped process.
 */
#include "ValidationAudio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CAutomatedProcess.h"
#include "CHostEngine.h"
#include "CMemoryAudio.h"
#include "CRenderSession.h"

namespace ValidationAudio
{
CRealTimeEngine& Engine()
{
    return CHostEngine::Instance().RealTime();
}

SInt32 MaximumBlock()
{
    // The setting is read with load() because it is atomic.
    return CHostEngine::Instance().Settings().fMaximumRTASQuantum.load();
}

SAudio TestSignal(CValidation& validation, SInt32 rate, double seconds)
{
    // The count is truncated: 2.0 seconds at 44100 gives 88200 frames.
    const size_t frames = size_t(seconds * rate);
    SAudio audio;
    audio.fSampleRate = rate;
    audio.fChannels.assign(2, std::vector<float>(frames));
    for (size_t frame = 0; frame < frames; ++frame)
    {
        // Left channel: a 997 Hz sine at half of full scale.
        audio.fChannels[0][frame] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 997.0 * double(frame) / rate));
        // Right channel: random values from -8192 to 8192 over 32768, so within plus or minus
        // 0.25.
        audio.fChannels[1][frame] = float(validation.RandomIn(-8192, 8192)) / 32768.0f;
    }
    return audio;
}

std::string Render(CValidation& validation, const SAudio& input, SAudio& output, const WhileRendering& step,
                   const WhileRendering& afterwards)
{
    // The block length is reset on entry and again after the render, because a step may change it
    // and the next check must start from the usual length.
    Engine().SetBlockLength(kUsualBlock);
    CRenderSession session(Engine(), 2 * MaximumBlock());  // before the process: its tap runs first
    CAutomatedProcess automated(validation.Routines(), validation.Type());
    CHostProcess& process = automated.Process();
    CMemorySource source(input);
    CMemorySink sink(output, input.fSampleRate, size_t(process.NumOutputs()));
    session.Attach(process, source, sink);
    session.Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    std::string failure;
    // A do-while, so step runs at least once even when the session finishes at once. The first
    // failure ends the loop and afterwards is then skipped.
    do
    {
        failure = step(process);
        session.Transfer();
        automated.Settle();
    } while (!session.Finished() && failure.empty());
    // The session is stopped before the rendered audio is delivered and the process detached, so
    // the sink holds every transferred block.
    session.Stop();
    session.DeliverRendered();
    session.Detach();
    Engine().SetBlockLength(kUsualBlock);
    automated.Settle();
    return failure.empty() ? afterwards(process) : failure;
}

std::string NoWork(CHostProcess&)
{
    return "";
}

// Runs over one's channels and frames, so other needs at least as many of both.
float LargestDifference(const SAudio& one, const SAudio& other, size_t first)
{
    float largest = 0.0f;
    for (size_t channel = 0; channel < one.fChannels.size(); ++channel)
        for (size_t frame = first; frame < one.Frames(); ++frame)
            largest = std::max(largest, std::fabs(one.fChannels[channel][frame] - other.fChannels[channel][frame]));
    return largest;
}

bool AllFinite(const SAudio& audio)
{
    // False as soon as any sample is a NaN or an infinity; audio with no samples counts as finite.
    return std::all_of(audio.fChannels.begin(), audio.fChannels.end(), [](const std::vector<float>& channel) {
        return std::all_of(channel.begin(), channel.end(), [](float sample) { return std::isfinite(sample); });
    });
}

std::string WholeLength(const SAudio& input, const SAudio& output)
{
    if (output.Frames() == input.Frames())
        return "";
    return "rendered " + std::to_string(output.Frames()) + " of " + std::to_string(input.Frames()) + " frames";
}
} // namespace ValidationAudio
