// A stereo sound file read whole as 32-bit floats, to compare what hosts and tools make of it.
#pragma once

#include <string>
#include <vector>

struct StereoFile
{
    int sampleRate = 0;
    std::vector<float> left;
    std::vector<float> right;

    // Throws std::runtime_error when the file is not two channels of audio that read to the end.
    static StereoFile read(const std::string& path);
};
