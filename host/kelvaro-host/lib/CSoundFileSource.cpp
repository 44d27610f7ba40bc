/*
 * Streams an audio file through the sound file library in blocks the caller asks for and splits
 * its frames into a left and a right buffer. The constructor opens the file and notes from the
 * header how many frames it should hold. Each read refills one interleaved buffer, so memory
 * depends on the block size and not on the file's length. A read error, or audio that ends before
 * that count, is recorded as failure text and reported as -1, with the position in seconds.
 */
#include "CSoundFileSource.h"

#include "HeaderPromise.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

CSoundFileSource::CSoundFileSource(const std::string& path) : fPath(path)
{
    fFile = sf_open(path.c_str(), SFM_READ, &fInfo);
    if (fFile == nullptr)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    // fFramesPromised is the frame count the header commits the file to, worked out from its
    // frames, channels and format.
    fFramesPromised = headerFrames(fFile, fInfo.frames, fInfo.channels, fInfo.format);
}

CSoundFileSource::~CSoundFileSource()
{
    sf_close(fFile);
}

// The decoder may report a damaged frame in a call that still returns a full count and has
// skipped ahead, so the error is asked for after every call.
int32_t CSoundFileSource::read(float* left, float* right, int32_t frames)
{
    const auto channels = size_t(fInfo.channels);
    // A negative request is treated as zero, so nothing is read and 0 is returned.
    fInterleaved.resize(size_t(std::max(frames, 0)) * channels);
    const sf_count_t count = sf_readf_float(fFile, fInterleaved.data(), std::max(frames, 0));
    if (sf_error(fFile) != SF_ERR_NO_ERROR)
        return Fail(std::string("read error at ") + Seconds(fFramesRead) + ": " + sf_strerror(fFile));
    // Zero frames for a nonzero request means the end of the audio, which is an error while fewer
    // frames were read than the header promised.
    if (count == 0 && frames > 0 && fFramesRead < fFramesPromised)
        return Fail("the audio ends at " + Seconds(fFramesRead) + ", its header gives " + Seconds(fFramesPromised));
    // Picks the right channel's index: 0 for mono, so both sides get the same samples, and 1 for
    // two or more channels, so a 6-channel file plays channels 0 and 1.
    const size_t rightChannel = std::min<size_t>(1, channels - 1);
    for (size_t frame = 0; frame < size_t(count); ++frame)
    {
        left[frame] = fInterleaved[frame * channels];
        right[frame] = fInterleaved[frame * channels + rightChannel];
    }
    fFramesRead += count;
    return int32_t(count);
}

int32_t CSoundFileSource::Fail(const std::string& reason)
{
    // failure is the text the AudioSource caller reads after a -1.
    failure = fPath + ": " + reason;
    return -1;
}

std::string CSoundFileSource::Seconds(int64_t frames) const
{
    char text[32];
    // The max guards a sample rate of 0; 66150 frames at 44100 Hz reads "1.50 s".
    std::snprintf(text, sizeof text, "%.2f s", double(frames) / std::max(fInfo.samplerate, 1));
    return text;
}
