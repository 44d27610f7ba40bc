#pragma once
// The rendered audio written as a 32-bit float RIFF/WAVE file (with the frame count in its
// 'fact' chunk, as non-integer formats have it) through the system's multimedia
// file functions (mmio), as it comes. It goes to a new file beside the destination, made at once
// so that a destination that cannot be written fails before rendering; the new file takes the
// destination's place only when committed, so that a failed run leaves an existing file as it
// was (and the input may be its own destination).

#include <windows.h>

#include <mmsystem.h>

#include <string>
#include <vector>

#include "AudioFileIO.h"

class CWaveFileSink : public IAudioFileSink
{
public:
    // Throws std::runtime_error with the reason when the destination cannot be written.
    CWaveFileSink(const std::string& path, SInt32 sampleRate, size_t channels);
    // Removes the new file unless committed.
    ~CWaveFileSink() override;
    CWaveFileSink(const CWaveFileSink&) = delete;
    CWaveFileSink& operator=(const CWaveFileSink&) = delete;

    void Write(const float* const* channels, size_t frames) override;
    void Commit() override;

private:
    [[noreturn]] void Fail(const std::string& reason);
    void Discard();
    bool WriteChunk(FOURCC id, const void* data, LONG size);

    std::string fPath;
    std::string fWritingPath;
    HMMIO fFile = nullptr;
    MMCKINFO fWave{};
    MMCKINFO fData{};
    LONG fFactOffset = 0;
    DWORD fFrames = 0;
    size_t fChannels;
    std::vector<float> fInterleaved;
};
