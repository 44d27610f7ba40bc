/*
 * Reads and writes whole audio files through libsndfile, turning its interleaved frames into one
 * vector per channel and back again.
 */
#include "AudioFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

SAudio AudioFiles::Read(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    SAudio audio;
    audio.fSampleRate = info.samplerate;
    // Every channel is sized to the frames actually read. A short read gives shorter channels, and
    // an error (a negative count) gives channels with no samples.
    audio.fChannels.assign(size_t(info.channels), std::vector<float>(size_t(std::max<sf_count_t>(read, 0))));
    for (size_t frame = 0; frame < audio.Frames(); ++frame)
        for (size_t channel = 0; channel < audio.fChannels.size(); ++channel)
            audio.fChannels[channel][frame] = interleaved[frame * audio.fChannels.size() + channel];
    return audio;
}

void AudioFiles::Write(const std::string& path, const SAudio& audio, int format)
{
    SF_INFO info{};
    info.samplerate = audio.fSampleRate;
    info.channels = int(audio.fChannels.size());
    // A format of 0 picks 32-bit float WAV.
    info.format = format != 0 ? format : SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(audio.Frames() * audio.fChannels.size());
    for (size_t frame = 0; frame < audio.Frames(); ++frame)
        for (size_t channel = 0; channel < audio.fChannels.size(); ++channel)
            interleaved[frame * audio.fChannels.size() + channel] = audio.fChannels[channel][frame];
    const sf_count_t written = sf_writef_float(file, interleaved.data(), sf_count_t(audio.Frames()));
    sf_close(file);
    // A write that stores fewer frames than given is an error.
    if (written != sf_count_t(audio.Frames()))
        throw std::runtime_error(path + ": not all audio could be written");
}
