/*
 * Answers the platform-neutral file functions with libsndfile classes; each call constructs the
 * matching class from its arguments.
 */
#include "AudioFileIO.h"

#include "CSoundFileSink.h"
#include "CSoundFileSource.h"

std::unique_ptr<AudioSource> OpenAudioFile(const std::string& path)
{
    return std::make_unique<CSoundFileSource>(path);
}

std::unique_ptr<IAudioFileSink> CreateAudioFile(const std::string& path, SInt32 sampleRate, size_t channels)
{
    return std::make_unique<CSoundFileSink>(path, sampleRate, channels);
}
