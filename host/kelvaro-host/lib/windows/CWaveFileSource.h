#pragma once
// A RIFF/WAVE file read a piece at a time through the system's multimedia file functions (mmio):
// integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or extensible. The first channel
// plays on the left, the second (or the first again, for a mono file) on the right. A file that
// ends before the length its data chunk gives is an error, as on the other platforms.

#include <windows.h>

#include <mmsystem.h>

#include <vector>

#include "AudioSource.h"

class CWaveFileSource : public AudioSource
{
public:
    // Throws std::runtime_error with the reason when the file cannot be opened or is no WAVE
    // file of those formats.
    explicit CWaveFileSource(const std::string& path);
    ~CWaveFileSource() override;
    CWaveFileSource(const CWaveFileSource&) = delete;
    CWaveFileSource& operator=(const CWaveFileSource&) = delete;

    int32_t sampleRate() const override { return fSampleRate; }
    int32_t channels() const override { return fChannels; }
    int64_t frames() const override { return fFrames; }
    int32_t read(float* left, float* right, int32_t frames) override;

private:
    [[noreturn]] void Refuse(const std::string& reason);
    void ReadFormat(const MMCKINFO& wave);
    float Sample(const BYTE* bytes) const;

    std::string fPath;
    HMMIO fFile = nullptr;
    int32_t fSampleRate = 0;
    int32_t fChannels = 0;
    int32_t fBytesPerSample = 0;
    bool fFloat = false;
    int64_t fFrames = 0;
    int64_t fFramesRead = 0;
    std::vector<BYTE> fBytes;
};
