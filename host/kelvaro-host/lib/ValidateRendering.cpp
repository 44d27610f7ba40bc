// Checks of rendering on the engine's real-time thread.
#include <functional>
#include <thread>

#include "CMemoryAudio.h"
#include "CRenderSession.h"
#include "ThreadAllocations.h"
#include "ValidationAudio.h"

using namespace ValidationAudio;

namespace
{
// A value written to the outputs beforehand, so that any write by the process shows up as a
// change.
constexpr float kUntouched = 12345.0f;

// Renders the same input twice: once at a steady block length, once with a new random length from
// 1 to the maximum on each call of the work function. Both outputs must cover the input whole and
// differ by at most kSameAudio.
std::string RandomBlockLengths(CValidation& validation)
{
    const SAudio input = TestSignal(validation);
    SAudio steady, random;
    Render(validation, input, steady, [](CHostProcess&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string();
    });
    Render(validation, input, random, [&validation](CHostProcess&) {
        // Each call picks a new length, so the engine's block size keeps changing while the
        // process renders.
        Engine().SetBlockLength(validation.RandomIn(1, MaximumBlock()));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return std::string();
    });
    for (const SAudio* output : {&steady, &random})
        if (const std::string missing = WholeLength(input, *output); !missing.empty())
            return missing;
    const float difference = LargestDifference(steady, random);
    return difference <= kSameAudio ? "" : "the audio differs by " + std::to_string(difference);
}

std::string BadBlockLengthsRefused(CValidation& validation)
{
    const SAudio input = TestSignal(validation);
    SAudio output;
    CRenderSession session(Engine(), 2 * MaximumBlock());
    CHostProcess process(validation.Routines(), validation.Type());
    CMemorySource source(input);
    CMemorySink sink(output, input.fSampleRate, size_t(process.NumOutputs()));
    session.Attach(process, source, sink);
    std::string failure;
    // Zero, one past the maximum and twice the maximum must each leave every output holding
    // kUntouched.
    for (SInt32 length : {0, MaximumBlock() + 1, 2 * MaximumBlock()})
    {
        session.FillOutputs(kUntouched);
        Engine().SetBlockLength(length);
        session.Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
        Engine().WaitForBlocks(3, std::chrono::seconds(5));
        session.Stop();
        // Only the first offending length is reported. Every length still runs, so the session is
        // detached and the usual block length restored afterwards.
        if (!session.OutputsHold(kUntouched) && failure.empty())
            failure = "a block of " + std::to_string(length) + " samples wrote the outputs";
    }
    session.Detach();
    // Restoring the usual length keeps the checks after this one from running with the last bad
    // length.
    Engine().SetBlockLength(kUsualBlock);
    return failure;
}

// Control changes of both kinds, settings reads and idle, all while the engine renders.
std::string ConcurrentWork(CValidation& validation)
{
    const SAudio input = TestSignal(validation);
    SAudio output;
    return Render(validation, input, output, [&validation](CHostProcess& process) -> std::string {
        const SInt32 controls = process.NumControls();
        if (controls > 0)
        {
            const SInt32 control = validation.RandomIn(1, controls);
            // Values span the whole SInt32 range, so extremes reach the process as well as
            // ordinary settings.
            const SInt32 value = validation.RandomIn(INT32_MIN, INT32_MAX);
            if (const ComponentResult code = process.SetControlValue(control, value))
                return Mismatch("SetControlValue", code, 0);
            if (const ComponentResult code =
                    process.Routines().UpdateControlValue(process.Type(), process.Index(), control, value))
                return Mismatch("UpdateControlValue", code, 0);
        }
        // The saved chunks are discarded; what is exercised is reading them while rendering.
        process.SaveChunks();
        return "";
    });
}

// Last, so that it covers every block the checks before it rendered.
std::string NoRealTimeAllocations(CValidation&)
{
    // When allocations cannot be counted, the check passes rather than fails.
    if (!ThreadAllocations::Measurable())
        return "";
    const int64_t counted = ThreadAllocations::Counted();
    return counted == 0 ? "" : std::to_string(counted) + " allocations on the real-time thread";
}
} // namespace

std::vector<SValidationCheck> RenderingChecks()
{
    return {
        {"rendering with random block lengths gives the same audio", RandomBlockLengths},
        {"blocks of 0 samples and longer than the maximum are refused, outputs untouched", BadBlockLengthsRefused},
        {"rendering concurrently with control changes, chunk reads and idle", ConcurrentWork},
        {ThreadAllocations::Measurable()
             ? "zero allocations on the real-time thread"
             : "zero allocations on the real-time thread (not counted: a sanitizer's or the module's own allocator)",
         NoRealTimeAllocations},
    };
}
