/*
 * Reads a whole stereo file through libsndfile and splits its interleaved frames into left and
 * right sample lists.
 */
#include "StereoFile.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

StereoFile StereoFile::read(const std::string& path)
{
    SF_INFO info{};
    // The sf_close deleter also closes the file when a later check throws.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file || info.channels != 2)
        throw std::runtime_error(path + " is no stereo sound file");
    std::vector<float> interleaved(size_t(info.frames) * 2);
    if (sf_readf_float(file.get(), interleaved.data(), info.frames) != info.frames)
        throw std::runtime_error(path + " ends early");
    StereoFile audio{info.samplerate, {}, {}};
    // Frames alternate left, right, so even positions go left and odd positions go right.
    for (size_t i = 0; i < interleaved.size(); i += 2)
    {
        audio.left.push_back(interleaved[i]);
        audio.right.push_back(interleaved[i + 1]);
    }
    return audio;
}
