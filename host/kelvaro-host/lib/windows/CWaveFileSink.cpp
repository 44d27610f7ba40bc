/*
 * Writes 32-bit float WAVE files through the multimedia file I/O. Everything goes to a hidden file
 * in the destination's folder, laid out as a RIFF WAVE holding a format chunk, a fact chunk and an
 * open data chunk. Write appends interleaved frames to the data chunk and counts them. Commit
 * closes the chunks, patches the frame count into the fact chunk and renames the file into place.
 * Without a successful Commit, the destructor deletes the hidden file. Fail deletes it and throws,
 * so no half-written destination appears.
 */
#include "CWaveFileSink.h"

#include <mmreg.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Interleave.h"

namespace
{
// The format without the extension size, as for integer PCM: nothing follows it.
constexpr LONG kFormatSize = 16;
} // namespace

CWaveFileSink::CWaveFileSink(const std::string& path, SInt32 sampleRate, size_t channels)
    : fPath(path), fChannels(channels)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        Fail("is a folder");
    const std::filesystem::path destination(path);
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    // For example "out.wav" is written as ".out.wav.writing" beside it. Being in the same folder,
    // the later rename need not copy anything.
    std::string hidden(".");
    hidden.append(destination.filename().string()).append(".writing");
    fWritingPath = (folder / hidden).string();
    fFile = mmioOpenA(fWritingPath.data(), nullptr, MMIO_CREATE | MMIO_WRITE | MMIO_ALLOCBUF | MMIO_EXCLUSIVE);
    if (fFile == nullptr)
        Fail("the file beside it cannot be made");

    fWave.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    WAVEFORMATEX header{};
    header.wFormatTag = WAVE_FORMAT_IEEE_FLOAT;
    header.nChannels = WORD(channels);
    header.nSamplesPerSec = DWORD(sampleRate);
    header.wBitsPerSample = 32;
    // Bytes per frame and per second: two channels give 8 and, at 44100 Hz, 352800.
    header.nBlockAlign = WORD(channels * sizeof(float));
    header.nAvgBytesPerSec = header.nSamplesPerSec * header.nBlockAlign;
    if (mmioCreateChunk(fFile, &fWave, MMIO_CREATERIFF) != MMSYSERR_NOERROR ||
        !WriteChunk(mmioFOURCC('f', 'm', 't', ' '), &header, kFormatSize) ||
        !WriteChunk(mmioFOURCC('f', 'a', 'c', 't'), &fFrames, sizeof fFrames))
        Fail("its header cannot be written");
    fData.ckid = mmioFOURCC('d', 'a', 't', 'a');
    // The data chunk stays open: every Write lands inside it until Commit ascends out of it.
    if (mmioCreateChunk(fFile, &fData, 0) != MMSYSERR_NOERROR)
        Fail("its header cannot be written");
}

// The frame count of the 'fact' chunk is written again at the end.
bool CWaveFileSink::WriteChunk(FOURCC id, const void* data, LONG size)
{
    MMCKINFO chunk{};
    chunk.ckid = id;
    if (mmioCreateChunk(fFile, &chunk, 0) != MMSYSERR_NOERROR)
        return false;
    if (id == mmioFOURCC('f', 'a', 'c', 't'))
        fFactOffset = mmioSeek(fFile, 0, SEEK_CUR);
    // Ascending writes the chunk's size into its header.
    return mmioWrite(fFile, static_cast<const char*>(data), size) == size && mmioAscend(fFile, &chunk, 0) == MMSYSERR_NOERROR;
}

CWaveFileSink::~CWaveFileSink()
{
    Discard();
}

void CWaveFileSink::Discard()
{
    if (fFile == nullptr)
        return;
    mmioClose(fFile, 0);
    fFile = nullptr;
    std::remove(fWritingPath.c_str());
}

void CWaveFileSink::Write(const float* const* channels, size_t frames)
{
    // The interleaved buffer is a member, reused from one call to the next.
    Interleave(channels, fChannels, frames, fInterleaved);
    // In bytes: fInterleaved holds floats, so 512 stereo frames make 4096 bytes.
    const LONG size = LONG(fInterleaved.size() * sizeof(float));
    if (mmioWrite(fFile, reinterpret_cast<const char*>(fInterleaved.data()), size) != size)
        Fail("a write failed");
    fFrames += DWORD(frames);
}

void CWaveFileSink::Commit()
{
    // Ascending out of data writes its size. The end is saved so the file can return there after
    // the fact count is written, and the RIFF chunk is then ascended to write the whole size.
    bool completed = mmioAscend(fFile, &fData, 0) == MMSYSERR_NOERROR;
    const LONG end = mmioSeek(fFile, 0, SEEK_CUR);
    completed = completed && mmioSeek(fFile, fFactOffset, SEEK_SET) == fFactOffset &&
                mmioWrite(fFile, reinterpret_cast<const char*>(&fFrames), sizeof fFrames) == LONG(sizeof fFrames) &&
                mmioSeek(fFile, end, SEEK_SET) == end && mmioAscend(fFile, &fWave, 0) == MMSYSERR_NOERROR;
    // Any failed step, or a failed close, ends in Fail, which removes the hidden file.
    if (!completed || mmioClose(fFile, 0) != MMSYSERR_NOERROR)
        Fail("it could not be completed");
    // Cleared before the rename, so a later Discard neither closes the file again nor deletes the
    // finished destination.
    fFile = nullptr;
    // An existing destination is replaced.
    if (!MoveFileExA(fWritingPath.c_str(), fPath.c_str(), MOVEFILE_REPLACE_EXISTING))
    {
        // The hidden file is removed here, because fFile is already null and Fail's Discard does
        // nothing.
        std::remove(fWritingPath.c_str());
        Fail("it could not take the destination's place");
    }
}

void CWaveFileSink::Fail(const std::string& reason)
{
    // Discard runs before the throw, so the half-written file is gone when the caller sees the
    // error.
    Discard();
    throw std::runtime_error(fPath + ": cannot be written: " + reason);
}
