#include "SoundFileSource.h"

#include "HeaderPromise.h"

#include <sndfile.h>

#include <cstdio>
#include <mutex>

namespace
{
// libsndfile's decoder messages come as "Error : flac decoder lost sync."; the reason alone reads
// better inside a sentence.
std::string decoderError(SNDFILE* file)
{
    std::string reason = sf_strerror(file);
    if (reason.starts_with("Error : "))
        reason.erase(0, 8);
    if (reason.ends_with('.'))
        reason.pop_back();
    return reason;
}
} // namespace

std::unique_ptr<SoundFileSource> SoundFileSource::open(const std::string& path, std::string& error)
{
    // A failed open leaves its reason in one process-wide buffer: files opened on several
    // threads take turns until the reason has been copied.
    static std::mutex opening;
    SF_INFO info{};
    SNDFILE* file = nullptr;
    {
        std::lock_guard lock(opening);
        file = sf_open(path.c_str(), SFM_READ, &info);
        if (file == nullptr)
            error = sf_strerror(nullptr);
    }
    if (file == nullptr)
        return nullptr;
    if (info.channels < 1 || info.samplerate < 1)
    {
        sf_close(file);
        error = "no audio channels or no sample rate";
        return nullptr;
    }
    const int64_t promised = headerFrames(file, info.frames, info.channels, info.format);
    return std::unique_ptr<SoundFileSource>(new SoundFileSource(file, info.samplerate, info.channels, promised));
}

SoundFileSource::SoundFileSource(SNDFILE* file_, int32_t rate_, int32_t channelCount_, int64_t framesPromised_)
    : file(file_), rate(rate_), channelCount(channelCount_), framesPromised(framesPromised_)
{
}

SoundFileSource::~SoundFileSource()
{
    sf_close(file);
}

std::string SoundFileSource::seconds(int64_t frames) const
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", double(frames) / rate);
    return text;
}

std::string SoundFileSource::shortfall() const
{
    if (framesRead >= framesPromised)
        return "";
    return "ends early: its header promises " + std::to_string(framesPromised) + " frames (" +
           seconds(framesPromised) + "), the file holds " + std::to_string(framesRead) + " (" + seconds(framesRead) +
           ")";
}

// The frames decoded before a failure are delivered first; the failure comes with the next read.
int32_t SoundFileSource::read(float* left, float* right, int32_t frames)
{
    if (!failure.empty())
        return -1;
    interleaved.resize(size_t(frames) * size_t(channelCount));
    const sf_count_t got = sf_readf_float(file, interleaved.data(), frames);
    if (sf_error(file) != SF_ERR_NO_ERROR)
        failure = "cannot be decoded past " + seconds(framesRead + got) + ": " + decoderError(file);
    else if (got == 0)
        failure = shortfall();
    if (got == 0)
        return failure.empty() ? 0 : -1;
    framesRead += got;
    const float* frame = interleaved.data();
    if (channelCount == 2) // the common case, kept simple enough to vectorise
    {
        for (size_t i = 0; i < size_t(got); ++i)
        {
            left[i] = frame[2 * i];
            right[i] = frame[2 * i + 1];
        }
        return int32_t(got);
    }
    const size_t stride = size_t(channelCount);
    const size_t second = channelCount > 1 ? 1 : 0;
    for (size_t i = 0; i < size_t(got); ++i)
    {
        left[i] = frame[i * stride];
        right[i] = frame[i * stride + second];
    }
    return int32_t(got);
}
