#pragma once
// Audio files read and written whole, independently of the host's streaming, to make the tests'
// inputs and read back what the host wrote.

#include <string>

#include "SAudio.h"

namespace AudioFiles
{
// Every channel of the file. Throw std::runtime_error with the reason.
SAudio Read(const std::string& path);
// 32-bit float WAV unless another libsndfile format is given.
void Write(const std::string& path, const SAudio& audio, int format = 0);
} // namespace AudioFiles
