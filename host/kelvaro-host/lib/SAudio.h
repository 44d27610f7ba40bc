#pragma once
// Audio held whole in memory, one sample vector per channel: the validation's short signals
// and what it records of them.

#include <vector>

#include "HostTypes.h"

struct SAudio
{
    SInt32 fSampleRate = 44100;
    std::vector<std::vector<float>> fChannels;

    size_t Frames() const { return fChannels.empty() ? 0 : fChannels.front().size(); }
};
