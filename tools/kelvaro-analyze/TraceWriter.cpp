/*
 * Writes the --trace CSV: a header row of block, time_s and the meter names, then one row per
 * block with its index, the time at its end and each meter value. onSamples only counts frames,
 * which onBlock turns into the time. finish closes the file and reports any write error.
 */
#include "TraceWriter.h"

#include <cerrno>
#include <cstring>

TraceWriter::TraceWriter(const std::string& path_, int32_t sampleRate_)
    : path(path_), file(std::fopen(path_.c_str(), "w")), sampleRate(sampleRate_)
{
    if (file == nullptr)
    {
        // file stays null, so onBlock does nothing and finish returns false.
        failure = "cannot write trace " + path + ": " + std::strerror(errno);
        return;
    }
    std::fputs("block,time_s", file);
    for (const char* name : kMeterNames)
        std::fprintf(file, ",%s", name);
    std::fputc('\n', file);
}

TraceWriter::~TraceWriter()
{
    if (file != nullptr)
        std::fclose(file);
}

void TraceWriter::onSamples(const float*, const float*, int32_t count)
{
    frames += count;
}

void TraceWriter::onBlock(int64_t blockIndex, const MeterValues& meters)
{
    if (file == nullptr)
        return;
    // For example, 96000 frames at 48000 Hz give 2.000000.
    std::fprintf(file, "%lld,%.6f", static_cast<long long>(blockIndex), double(frames) / sampleRate);
    for (float value : meters)
        std::fprintf(file, ",%.9g", double(value));
    std::fputc('\n', file);
}

bool TraceWriter::finish()
{
    if (file == nullptr)
        return false;
    const bool written = std::ferror(file) == 0;
    // Closed even after a write error, so the file is released either way.
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!written || !closed)
        failure = "cannot write trace " + path + ": " + std::strerror(errno);
    return failure.empty();
}
