// Runs the meter effect over a source exactly as a host does: created for a real-time stereo
// insert, given the source's rate and the block size, configured two in, two out, then fed
// blocks through checkProcessFloat and processFloat.
#pragma once

#include "AudioSource.h"
#include "MeterReadings.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// Sees the meters after every block.
class BlockObserver
{
public:
    virtual ~BlockObserver() = default;
    virtual void onBlock(int64_t blockIndex, const MeterValues& meters) = 0;
};

// Sees the input as read, before the meter processes it in place.
class SampleObserver
{
public:
    virtual ~SampleObserver() = default;
    virtual void onSamples(const float* left, const float* right, int32_t frames) = 0;
};

class QVEffect;

// Sees the effect itself, for what only the effect can give (its window).
class EffectObserver
{
public:
    virtual ~EffectObserver() = default;
    // framesDone: frames processed so far; blockFrames: the next block's, about to be processed.
    virtual void beforeBlock(QVEffect& effect, int64_t framesDone, int32_t blockFrames) = 0;
    virtual void atEnd(QVEffect& effect, int64_t frames) = 0;
};

struct MeterRunSettings
{
    int32_t block = 512;
    bool mono = false;
    // Frame counts, ascending, at which the readings are taken as well: after the last block that
    // ends at or before each.
    std::vector<int64_t> snapshotFrames;
    EffectObserver* effectObserver = nullptr;
    std::vector<SampleObserver*> sampleObservers;
};

struct MeterRunOutcome
{
    int64_t frames = 0;
    int64_t blocks = 0;
    MeterReadings final;
    std::vector<MeterReadings> snapshots; // one per snapshot frame
    int64_t nonFiniteSamples = 0;         // NaN or infinite, in the two channels measured
    int64_t firstNonFiniteFrame = -1;
    // Empty on success; else why the source stopped early. The readings are those of the audio
    // read until then.
    std::string error;
};

// progress, when given, is advanced by every frame processed.
MeterRunOutcome runMeter(AudioSource& source, const MeterRunSettings& settings,
                         const std::vector<BlockObserver*>& observers, std::atomic<int64_t>* progress = nullptr);
