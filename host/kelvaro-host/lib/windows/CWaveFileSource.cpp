/*
 * Opens the file in the constructor, which finds the RIFF/WAVE header, reads and checks the format
 * chunk, then stops at the start of the data chunk so that each read continues from there. The
 * format sets how Sample turns one channel's bytes into a float, and the data chunk's size sets
 * the frame count the reads are held to. A failure while opening closes the file and throws with
 * the path and the reason.
 */
#include "CWaveFileSource.h"

#include <mmreg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{
// The subformat GUIDs of an extensible format begin with the plain format tag.
WORD FormatTag(const WAVEFORMATEXTENSIBLE& format)
{
    // A plain format carries its own tag. An extensible one carries it in the first two bytes of
    // its subformat GUID, which are read here in the machine's little-endian order.
    if (format.Format.wFormatTag != WAVE_FORMAT_EXTENSIBLE)
        return format.Format.wFormatTag;
    WORD tag = 0;
    std::memcpy(&tag, &format.SubFormat, sizeof tag);
    return tag;
}

std::string Seconds(int64_t frames, int32_t rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", double(frames) / std::max(rate, 1));
    return text;
}
} // namespace

CWaveFileSource::CWaveFileSource(const std::string& path) : fPath(path)
{
    // The flags ask for buffered reads and keep other processes from writing the file while it is
    // open. The cast is there only because the function's parameter is not const.
    fFile = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ | MMIO_ALLOCBUF | MMIO_DENYWRITE);
    if (fFile == nullptr)
        throw std::runtime_error(path + ": cannot be opened");
    MMCKINFO wave{};
    wave.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(fFile, &wave, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        Refuse("not a RIFF/WAVE file");
    ReadFormat(wave);
    MMCKINFO data{};
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(fFile, &data, &wave, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
        Refuse("no data chunk");
    // Counts the whole frames in the data chunk: 176400 bytes of stereo 16-bit audio give 176400 /
    // (2 × 2) = 44100 frames.
    fFrames = int64_t(data.cksize) / (int64_t(fChannels) * fBytesPerSample);
}

CWaveFileSource::~CWaveFileSource()
{
    if (fFile != nullptr)
        mmioClose(fFile, 0);
}

void CWaveFileSource::Refuse(const std::string& reason)
{
    // A throwing constructor runs no destructor, so the handle is closed here. It is also cleared
    // so the destructor cannot close it a second time.
    mmioClose(fFile, 0);
    fFile = nullptr;
    throw std::runtime_error(fPath + ": " + reason);
}

void CWaveFileSource::ReadFormat(const MMCKINFO& wave)
{
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(fFile, &chunk, &wave, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || chunk.cksize < 16)
        Refuse("no format chunk");
    WAVEFORMATEXTENSIBLE format{};
    // The check above ensures at least 16 bytes are there. A shorter plain chunk leaves the
    // extensible fields at zero, and a longer one is read only as far as the structure reaches.
    const LONG size = LONG(std::min<DWORD>(chunk.cksize, sizeof format));
    if (mmioRead(fFile, reinterpret_cast<HPSTR>(&format), size) != size)
        Refuse("format chunk cut short");
    // Ascending leaves the position past the format chunk, which is where the constructor's search
    // for the data chunk begins.
    mmioAscend(fFile, &chunk, 0);
    const WORD tag = FormatTag(format);
    const WORD bits = format.Format.wBitsPerSample;
    fFloat = tag == WAVE_FORMAT_IEEE_FLOAT && bits == 32;
    const bool integer = tag == WAVE_FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!fFloat && !integer)
        Refuse("neither integer PCM of 8 to 32 bits nor 32-bit float");
    fSampleRate = int32_t(format.Format.nSamplesPerSec);
    fChannels = format.Format.nChannels;
    fBytesPerSample = bits / 8;
    // The block size must be exactly one sample per channel: stereo 24-bit needs 2 × 3 = 6.
    if (fChannels < 1 || fSampleRate < 1 || format.Format.nBlockAlign != fChannels * fBytesPerSample)
        Refuse("inconsistent format chunk");
}

float CWaveFileSource::Sample(const BYTE* bytes) const
{
    if (fFloat)
    {
        float value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // 8-bit samples are unsigned around 128: byte 0 gives -1.0 and byte 255 gives 127/128.
    if (fBytesPerSample == 1)
        return float(int(bytes[0]) - 128) / 128.0f;
    // Little-endian two's complement, widened into the top of a 32-bit word.
    uint32_t word = 0;
    // Each byte shifts left by 8 × (4 − size + index) bits, so a 24-bit sample fills bits 8 to 31.
    // For 16 bits, the bytes 00 80 become 0x80000000, and dividing by 2^31 gives -1.0.
    for (int32_t byte = 0; byte < fBytesPerSample; ++byte)
        word |= uint32_t(bytes[byte]) << (8 * (4 - fBytesPerSample + byte));
    return float(double(int32_t(word)) / 2147483648.0);
}

int32_t CWaveFileSource::read(float* left, float* right, int32_t frames)
{
    // A negative request counts as 0, and no read goes past the header's frame count. At the end
    // of the data this is 0, so 0 is returned without reading.
    const int64_t wanted = std::min<int64_t>(std::max(frames, 0), fFrames - fFramesRead);
    const LONG frameBytes = fChannels * fBytesPerSample;
    fBytes.resize(size_t(wanted * frameBytes));
    const LONG got = wanted > 0 ? mmioRead(fFile, reinterpret_cast<HPSTR>(fBytes.data()), LONG(fBytes.size())) : 0;
    if (got < 0)
    {
        failure = fPath + ": read error at " + Seconds(fFramesRead, fSampleRate);
        return -1;
    }
    // A partial last frame is dropped from the count, so a file cut in mid-sample also falls short
    // of what was wanted.
    const int32_t count = int32_t(got / frameBytes);
    if (count < wanted)
    {
        failure = fPath + ": the audio ends at " + Seconds(fFramesRead + count, fSampleRate) + ", its header gives " +
                  Seconds(fFrames, fSampleRate);
        return -1;
    }
    // Picks the channel for the right side: 0 for mono, so both sides get the same sample, and 1
    // otherwise. Any further channels are skipped.
    const int32_t rightChannel = std::min(1, fChannels - 1);
    for (int32_t frame = 0; frame < count; ++frame)
    {
        const BYTE* bytes = fBytes.data() + size_t(frame) * size_t(frameBytes);
        left[frame] = Sample(bytes);
        right[frame] = Sample(bytes + rightChannel * fBytesPerSample);
    }
    fFramesRead += count;
    return count;
}
