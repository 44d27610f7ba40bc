#pragma once
// The rendered audio written to a 32-bit float WAV file as it comes. It goes to a new file
// beside the destination, made at once so that a destination that cannot be written fails
// before rendering; the new file takes the destination's place only when committed, so that a
// failed run leaves an existing file as it was (and the input may be its own destination).
// A destination that is no plain file (a device, a pipe) is written directly.

#include <sndfile.h>

#include <string>
#include <vector>

#include "HostTypes.h"
#include "AudioFileIO.h"

class CSoundFileSink : public IAudioFileSink
{
public:
    // Throws std::runtime_error with the reason when the destination cannot be written.
    CSoundFileSink(const std::string& path, SInt32 sampleRate, size_t channels);
    // Removes the new file unless committed.
    ~CSoundFileSink() override;
    CSoundFileSink(const CSoundFileSink&) = delete;
    CSoundFileSink& operator=(const CSoundFileSink&) = delete;

    void Write(const float* const* channels, size_t frames) override;
    // Completes the file and puts it in the destination's place.
    void Commit() override;

private:
    [[noreturn]] void Fail(const std::string& reason) const;
    int OpenBesideDestination();

    std::string fPath;
    std::string fWritingPath;  // the new file, or the destination itself when written directly
    SNDFILE* fFile = nullptr;
    size_t fChannels;
    std::vector<float> fInterleaved;
};
