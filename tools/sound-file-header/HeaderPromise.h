// How many frames an audio file's header promises. libsndfile trims a chunk that runs past the
// end of the file to what is there and notes the claim only in its log ("data : 176400 (should
// be 99956)"); that note is the one place the shortfall of a cut WAV, AIFF or W64 shows.
#pragma once

#include <cstdint>
#include <string>

struct sf_private_tag;

// The frames the header promises: the frames libsndfile found, plus those a trimmed data chunk
// claims beyond the end of the file; 0 when the length is unknown (a streamed header's
// placeholder size, or no length at all).
int64_t headerFrames(sf_private_tag* file, int64_t framesFound, int32_t channels, int32_t format);
