/*
 * On Windows both factories use the WAVE file classes behind the shared audio file interfaces.
 */
#include "AudioFileIO.h"

#include "CWaveFileSink.h"
#include "CWaveFileSource.h"

std::unique_ptr<AudioSource> OpenAudioFile(const std::string& path)
{
    return std::make_unique<CWaveFileSource>(path);
}

std::unique_ptr<IAudioFileSink> CreateAudioFile(const std::string& path, SInt32 sampleRate, size_t channels)
{
    return std::make_unique<CWaveFileSink>(path, sampleRate, channels);
}
