#pragma once
// An audio file read a piece at a time, as a host plays it from disk: memory stays the same
// whatever the file's length. The first channel plays on the left, the second (or the first
// again, for a mono file) on the right. A file that cannot be decoded to the end its header
// gives is an error, so that a damaged file never passes for a shorter one.

#include <sndfile.h>

#include <vector>

#include "AudioSource.h"

class CSoundFileSource : public AudioSource
{
public:
    // Throws std::runtime_error with the reason when the file cannot be opened.
    explicit CSoundFileSource(const std::string& path);
    ~CSoundFileSource() override;
    CSoundFileSource(const CSoundFileSource&) = delete;
    CSoundFileSource& operator=(const CSoundFileSource&) = delete;

    int32_t sampleRate() const override { return fInfo.samplerate; }
    // All of the file's channels, of which two at most are played.
    int32_t channels() const override { return fInfo.channels; }
    int64_t frames() const override { return fInfo.frames; }
    int32_t read(float* left, float* right, int32_t frames) override;

private:
    int32_t Fail(const std::string& reason);
    std::string Seconds(int64_t frames) const;

    std::string fPath;
    SF_INFO fInfo{};
    SNDFILE* fFile = nullptr;
    std::vector<float> fInterleaved;
    int64_t fFramesRead = 0;
    int64_t fFramesPromised = 0; // 0: the header gives no length
};
