#pragma once
// The audio files of a run, through what the platform offers: libsndfile (every format it reads;
// 32-bit float WAV written), or on Windows the system's multimedia file functions (RIFF/WAVE).

#include <memory>
#include <string>

#include "AudioSource.h"
#include "HostTypes.h"
#include "IAudioSink.h"

// An output file that takes its destination's place only when committed.
class IAudioFileSink : public IAudioSink
{
public:
    // Completes the file and puts it in the destination's place; throws std::runtime_error.
    virtual void Commit() = 0;
};

// Throws std::runtime_error with the reason when the file cannot be opened.
std::unique_ptr<AudioSource> OpenAudioFile(const std::string& path);
// A 32-bit float WAV file; throws std::runtime_error when the destination cannot be written.
std::unique_ptr<IAudioFileSink> CreateAudioFile(const std::string& path, SInt32 sampleRate, size_t channels);
