// Checks of what a host, a file or a user may do to a rendering process: any sample rate the
// type claims, non-finite input, controls changed from another thread, bypass and reset.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "SampleRateSupport.h"
#include "ValidationAudio.h"

using namespace ValidationAudio;

namespace
{
constexpr SInt32 kControlRounds = 500;
constexpr float kAudible = 1e-3f;
// Meter readings are unsigned words with full scale at 2^31: a reading off by more than 2 % of
// full scale is no longer the signal's.
constexpr double kReadingTolerance = 0.02 * 2147483648.0;

// The group's rate, given back however the check ends.
class CGroupRate
{
public:
    explicit CGroupRate(CRoutineTable& routines) : fRoutines(routines) {}
    ~CGroupRate() { fRoutines.SetSampleRate(kRate); }
    ComponentResult Set(SInt32 rate) { return fRoutines.SetSampleRate(rate); }

private:
    CRoutineTable& fRoutines;
};

float LargestSample(const SAudio& audio)
{
    float largest = 0.0f;
    for (const std::vector<float>& channel : audio.fChannels)
        for (float sample : channel)
            largest = std::max(largest, std::fabs(sample));
    return largest;
}

std::string AtEveryClaimedRate(CValidation& validation)
{
    CGroupRate group(validation.Routines());
    for (SInt32 rate : ClaimedSampleRates(validation.Routines(), validation.Type()))
    {
        const std::string at = " at " + std::to_string(rate) + " Hz";
        if (const ComponentResult code = group.Set(rate))
            return Mismatch("SetSampleRate" + at, code, 0);
        const SAudio input = TestSignal(validation, rate, 0.5);
        SAudio output;
        Render(validation, input, output, NoWork);
        if (const std::string missing = WholeLength(input, output); !missing.empty())
            return missing + at;
        if (!AllFinite(output))
            return "non-finite output" + at;
        if (LargestSample(output) < kAudible)
            return "silence" + at;
    }
    return "";
}

using Readings = std::vector<UInt32>;

Readings MeterReadings(CHostProcess& process)
{
    SInt32 meters = 0;
    process.Routines().GetNumMeters(process.Type(), process.Index(), &meters);
    Readings readings;
    for (SInt32 meter = 1; meter <= meters; ++meter)
    {
        SInt32 value = 0;
        process.Routines().GetMeterVal(process.Type(), process.Index(), meter, &value);
        readings.push_back(UInt32(value));
    }
    return readings;
}

std::string NonFiniteText(CHostProcess& process)
{
    for (SInt32 control = 1; control <= process.NumControls(); ++control)
    {
        std::string text = process.ValueText(control, process.ControlValue(control));
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
            return "control " + std::to_string(control) + " reads \"" + text + "\"";
    }
    return "";
}

// The test signal with a stretch in its first second replaced: by NaN, infinities and denormals,
// or by silence for the twin it is compared with.
SAudio WithStretch(const SAudio& signal, bool nonFinite)
{
    constexpr float kStretch[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(), 1e-40f, -1e-42f};
    SAudio audio = signal;
    const size_t part = size_t(kRate / 10);
    for (std::vector<float>& channel : audio.fChannels)
        for (size_t index = 0; index < std::size(kStretch) * part; ++index)
            channel[size_t(kRate / 2) + index] = nonFinite ? kStretch[index / part] : 0.0f;
    return audio;
}

// After the stretch the process must give what it gives after silence, once the meters' memory
// of it has passed: the audio of the last second, and every meter.
std::string NonFiniteInput(CValidation& validation)
{
    const SAudio signal = TestSignal(validation, kRate, 7.0);
    const SAudio poisoned = WithStretch(signal, true), silenced = WithStretch(signal, false);
    SAudio afterPoison, afterSilence;
    Readings poisonedReadings, silencedReadings;
    const std::string failure = Render(validation, poisoned, afterPoison, NoWork, [&](CHostProcess& process) {
        poisonedReadings = MeterReadings(process);
        return NonFiniteText(process);
    });
    if (!failure.empty())
        return failure;
    Render(validation, silenced, afterSilence, NoWork,
           [&](CHostProcess& process) { return (silencedReadings = MeterReadings(process)), std::string(); });
    if (const std::string missing = WholeLength(poisoned, afterPoison); !missing.empty())
        return missing;
    const size_t lastSecond = poisoned.Frames() - size_t(kRate);
    SAudio tail = afterPoison;
    for (std::vector<float>& channel : tail.fChannels)
        channel.erase(channel.begin(), channel.begin() + std::ptrdiff_t(lastSecond));
    if (!AllFinite(tail) || LargestDifference(afterPoison, afterSilence, lastSecond) > kSameAudio)
        return "the audio does not recover";
    for (size_t meter = 0; meter < poisonedReadings.size(); ++meter)
        if (std::fabs(double(poisonedReadings[meter]) - double(silencedReadings[meter])) > kReadingTolerance)
            return "meter " + std::to_string(meter + 1) + " reads " + std::to_string(poisonedReadings[meter]) +
                   ", " + std::to_string(silencedReadings[meter]) + " after silence instead";
    return "";
}

struct SControlChange
{
    SInt32 fControl;
    SInt32 fValue;
};

// The rounds are drawn first: the validation's random source belongs to the main thread.
std::vector<SControlChange> ControlRounds(CValidation& validation, SInt32 controls)
{
    std::vector<SControlChange> rounds;
    for (SInt32 round = 0; round < kControlRounds; ++round)
        rounds.push_back({validation.RandomIn(1, controls), validation.RandomIn(INT32_MIN, INT32_MAX)});
    return rounds;
}

// While the main thread idles the process, another sets and updates its controls; at the end each
// control holds the value set last.
std::string ControlsFromAnotherThread(CValidation& validation)
{
    CHostProcess probe(validation.Routines(), validation.Type());
    const SInt32 controls = probe.NumControls();
    probe.Free();
    if (controls == 0)
        return "";
    const std::vector<SControlChange> rounds = ControlRounds(validation, controls);
    std::thread changer;
    std::atomic<ComponentResult> refused{0};
    const auto change = [&](CHostProcess& process) {
        CRoutineTable& routines = process.Routines();
        for (const SControlChange& round : rounds)
            for (ComponentResult code : {routines.SetControlValue(process.Type(), process.Index(), round.fControl, round.fValue),
                                         routines.UpdateControlValue(process.Type(), process.Index(), round.fControl,
                                                                     round.fValue)})
                if (code != 0)
                    refused.store(code, std::memory_order_relaxed);
    };
    const auto start = [&](CHostProcess& process) {
        if (!changer.joinable())
        {
            process.ControlValue(1);  // the routines fetched here, not raced for
            process.Routines().SetControlValue(process.Type(), process.Index(), 1, process.ControlValue(1));
            process.Routines().UpdateControlValue(process.Type(), process.Index(), 1, process.ControlValue(1));
            changer = std::thread(change, std::ref(process));
        }
        return std::string();
    };
    const auto check = [&](CHostProcess& process) -> std::string {
        changer.join();
        process.Routines().DoIdle(process.Type(), process.Index(), nullptr);
        if (refused.load() != 0)
            return Mismatch("a control change", refused.load(), 0);
        for (SInt32 control = 1; control <= controls; ++control)
        {
            const auto last = std::find_if(rounds.rbegin(), rounds.rend(),
                                           [control](const SControlChange& round) { return round.fControl == control; });
            if (last != rounds.rend() &&
                process.ValueText(control, process.ControlValue(control)) != process.ValueText(control, last->fValue))
                return "control " + std::to_string(control) + " does not hold the value set last";
        }
        return "";
    };
    const SAudio input = TestSignal(validation, kRate, 5.0);  // long enough to outlast the rounds
    SAudio output;
    const std::string failure = Render(validation, input, output, start, check);
    if (changer.joinable())
        changer.join();
    if (!failure.empty())
        return failure;
    return AllFinite(output) ? WholeLength(input, output) : "non-finite output";
}

// Each step of the main thread bypasses, lets the process play again and resets it.
std::string BypassOnOffAndReset(CHostProcess& process)
{
    CRoutineTable& routines = process.Routines();
    for (Boolean on : {true, false})
        if (const ComponentResult code = routines.SetBypass(process.Type(), process.Index(), 0, on))
            return Mismatch("SetBypass", code, 0);
    if (const ComponentResult code = routines.ResetPlugInState(process.Type(), process.Index()))
        return Mismatch("ResetPlugInState", code, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return "";
}

std::string BypassAndReset(CValidation& validation)
{
    const SAudio input = TestSignal(validation, kRate, 5.0);
    SAudio output;
    if (const std::string failure = Render(validation, input, output, BypassOnOffAndReset); !failure.empty())
        return failure;
    if (!AllFinite(output))
        return "non-finite output";
    if (const std::string missing = WholeLength(input, output); !missing.empty())
        return missing;
    return LargestSample(output) >= kAudible ? "" : "silence";
}
} // namespace

std::vector<SValidationCheck> RobustnessChecks()
{
    return {
        {"renders at every sample rate it claims from 8 kHz to 384 kHz", AtEveryClaimedRate},
        {"after NaN, infinite and denormal input the audio recovers and every reading is finite", NonFiniteInput},
        {"controls changed from a second thread for 500 rounds while rendering", ControlsFromAnotherThread},
        {"bypass and reset while rendering", BypassAndReset},
    };
}
