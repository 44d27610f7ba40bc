/*
 * Drives one pass of the meter over an AudioSource. A hosted effect is created and configured
 * first. Each block then read is counted for non-finite samples, shown to the sample observers,
 * snapshotted where due, shown to the effect observer, processed in place, and its linear meters
 * passed to the block observers. The outcome gathers frame and block totals, the non-finite count
 * and first frame, the snapshots, the final readings and any read error.
 */
#include "MeterRun.h"

#include "QVEffect.h"

#include <cmath>
#include <memory>

namespace
{
constexpr float kMonoOn = 1.0f;

std::unique_ptr<QVEffect> createHostedMeter(const AudioSource& source, const MeterRunSettings& settings)
{
    std::unique_ptr<QVEffect> effect{createQVEffect(QVEffect::kPluginTypeRealTime, QVEffect::kChannelModeStereo)};
    effect->setSampleRateBlockSize(float(source.sampleRate()), settings.block);
    effect->setChannelConfig(2, 2);
    if (settings.mono)
        effect->setParameter(kParamMono, kMonoOn, false, false);
    return effect;
}

// Adds this block's NaN or infinite samples over both channels to the outcome. The first such
// frame is searched only in the first block that has any, and count > 0 guarantees the search
// ends. It is made absolute with outcome.frames, so this must run before outcome.frames is
// advanced for the block.
void countNonFinite(const float* left, const float* right, int32_t frames, MeterRunOutcome& outcome)
{
    int64_t count = 0;
    for (int32_t i = 0; i < frames; ++i)
        count += int64_t(!std::isfinite(left[i])) + int64_t(!std::isfinite(right[i]));
    if (count > 0 && outcome.nonFiniteSamples == 0)
        for (int32_t i = 0; outcome.firstNonFiniteFrame < 0; ++i)
            if (!std::isfinite(left[i]) || !std::isfinite(right[i]))
                outcome.firstNonFiniteFrame = outcome.frames + i;
    outcome.nonFiniteSamples += count;
}
} // namespace

MeterRunOutcome runMeter(AudioSource& source, const MeterRunSettings& settings,
                         const std::vector<BlockObserver*>& observers, std::atomic<int64_t>* progress)
{
    MeterRunOutcome outcome;
    const auto effect = createHostedMeter(source, settings);
    const size_t block = size_t(settings.block);
    std::vector<float> inL(block), inR(block);
    // In place, as the host shares its buffers: the output overwrites the input.
    float* inputs[2] = {inL.data(), inR.data()};
    float* outputs[2] = {inL.data(), inR.data()};

    for (;;)
    {
        // A negative count is a failed read whose reason is kept, and zero is the end of the
        // input; both end the loop, so the readings cover only what was read.
        const int32_t frames = source.read(inL.data(), inR.data(), settings.block);
        if (frames < 0)
            outcome.error = source.error();
        if (frames <= 0)
            break;
        countNonFinite(inL.data(), inR.data(), frames, outcome);
        for (SampleObserver* observer : settings.sampleObservers)
            observer->onSamples(inL.data(), inR.data(), frames);
        // Snapshots are taken before the block is processed, so each holds the readings after the
        // blocks ending at or before its frame. With blocks of 512 and a snapshot at 1000, the
        // second block would pass 1000 (512 + 512 = 1024), so the reading after 512 frames is
        // taken. One block can satisfy several snapshot frames.
        while (outcome.snapshots.size() < settings.snapshotFrames.size() &&
               outcome.frames + frames > settings.snapshotFrames[outcome.snapshots.size()])
            outcome.snapshots.push_back(MeterReadings::of(*effect));
        if (settings.effectObserver != nullptr)
            settings.effectObserver->beforeBlock(*effect, outcome.frames, frames);
        // The output overwrites inL and inR, so everything that needs the raw input has run above.
        if (effect->checkProcessFloat(inputs, outputs, frames))
            effect->processFloat(inputs, outputs, frames);
        if (!observers.empty())
        {
            const MeterValues meters = MeterReadings::linearOf(*effect);
            for (BlockObserver* observer : observers)
                observer->onBlock(outcome.blocks, meters);
        }
        outcome.frames += frames;
        ++outcome.blocks;
        if (progress != nullptr)
            progress->fetch_add(frames, std::memory_order_relaxed);
    }
    if (settings.effectObserver != nullptr)
        settings.effectObserver->atEnd(*effect, outcome.frames);
    outcome.final = MeterReadings::of(*effect);
    // Snapshot frames at or beyond the end of the input get the final readings, keeping one entry
    // per snapshot frame; resize never drops snapshots already taken.
    outcome.snapshots.resize(settings.snapshotFrames.size(), outcome.final);
    return outcome;
}
