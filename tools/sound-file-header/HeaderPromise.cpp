#include "HeaderPromise.h"

#include <sndfile.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace
{
// A writer that cannot seek back leaves a size near the 32-bit limit in the header; such a size
// is no promise.
constexpr long long kPlaceholderBytes = 0x7F000000LL;

// Bytes per sample of the uncompressed encodings; 0 for those whose size varies.
int32_t sampleBytes(int32_t format)
{
    switch (format & SF_FORMAT_SUBMASK)
    {
    case SF_FORMAT_PCM_S8: case SF_FORMAT_PCM_U8: case SF_FORMAT_ULAW: case SF_FORMAT_ALAW: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32: case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
    }
}

// Bytes the audio data chunk claims beyond those the file holds, from the log's
// "<chunk> : <claimed> (should be <present>)" line of a data chunk.
long long bytesMissing(const std::string& log)
{
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        char chunk[8] = {};
        long long claimed = 0, present = 0;
        if (std::sscanf(line.c_str(), " %7s : %lld (should be %lld)", chunk, &claimed, &present) != 3)
            continue;
        const std::string name = chunk;
        const bool dataChunk = name == "data" || name == "SSND" || name == "riff"; // riff: W64's whole file
        if (dataChunk && claimed > present && claimed < kPlaceholderBytes)
            return claimed - present;
    }
    return 0;
}
} // namespace

int64_t headerFrames(SNDFILE* file, int64_t framesFound, int32_t channels, int32_t format)
{
    if (framesFound <= 0 || framesFound == SF_COUNT_MAX)
        return 0;
    const int64_t frameBytes = int64_t(sampleBytes(format)) * channels;
    const int32_t container = format & SF_FORMAT_TYPEMASK;
    const bool sizes32 = container != SF_FORMAT_RF64 && container != SF_FORMAT_W64 && container != SF_FORMAT_CAF;
    if (sizes32 && frameBytes > 0 && framesFound * frameBytes >= kPlaceholderBytes)
        return 0;
    std::string log(16384, '\0');
    log.resize(size_t(sf_command(file, SFC_GET_LOG_INFO, log.data(), int(log.size()))));
    const long long missing = bytesMissing(log);
    if (missing == 0)
        return framesFound;
    // A partial last frame counts as missing too: the header promised it whole.
    return frameBytes > 0 ? framesFound + (missing + frameBytes - 1) / frameBytes : framesFound + 1;
}
