// --trace: one CSV line per block: its number, the time at its end and the nineteen meter values
// as they stand after it.
#pragma once

#include "MeterRun.h"

#include <cstdio>
#include <string>

class TraceWriter : public BlockObserver, public SampleObserver
{
public:
    // Check error() after construction: the file may not open.
    TraceWriter(const std::string& path, int32_t sampleRate);
    ~TraceWriter() override;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Counts the frames, so that the time is exact also for a last, shorter block.
    void onSamples(const float* left, const float* right, int32_t frames) override;
    void onBlock(int64_t blockIndex, const MeterValues& meters) override;
    // Flushes and closes; false with the reason in error() when anything failed to reach the file.
    bool finish();
    const std::string& error() const { return failure; }

private:
    std::string path;
    std::FILE* file = nullptr;
    double sampleRate;
    int64_t frames = 0;
    std::string failure;
};
