/*
 * Writes rendered float audio, channel by channel, into a 32-bit float WAV file through the sound
 * file library. The constructor checks the destination and opens a file that Write fills with
 * interleaved frames. For a plain or new destination, that file is a hidden temporary in the same
 * folder with the destination's permissions, and Commit closes it and renames it over the
 * destination. A destination that exists but is no plain file is opened and written in place. The
 * destructor of an uncommitted sink closes its file and deletes any temporary, and every failure
 * throws with the destination's path.
 */
#include "CSoundFileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Interleave.h"

namespace
{
// The permissions a file made afresh would have.
mode_t NewFileMode()
{
    // umask can only be read by setting it, so it is set to 0 and restored on the next line; a
    // mask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
} // namespace

CSoundFileSink::CSoundFileSink(const std::string& path, SInt32 sampleRate, size_t channels)
    : fPath(path), fChannels(channels)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = int(channels);
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    struct stat existing{};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        Fail("is a folder");
    if (exists && access(path.c_str(), W_OK) != 0)
        Fail(std::strerror(errno));
    if (exists && !S_ISREG(existing.st_mode))
    {
        fWritingPath = path;
        fFile = sf_open(path.c_str(), SFM_WRITE, &info);
    }
    else
    {
        const int descriptor = OpenBesideDestination();
        // mkstemp creates the file as 0600, so it takes the destination's mode bits, or those a
        // newly created file would get, before the rename puts it in place.
        fchmod(descriptor, exists ? existing.st_mode & 07777 : NewFileMode());
        fFile = sf_open_fd(descriptor, SFM_WRITE, &info, SF_TRUE);
    }
    if (fFile == nullptr)
    {
        const std::string reason = sf_strerror(nullptr);
        // Only a temporary is removed; when the destination is written in place, fWritingPath
        // equals fPath and the destination is left alone.
        if (fWritingPath != fPath)
            std::remove(fWritingPath.c_str());
        Fail(reason);
    }
}

CSoundFileSink::~CSoundFileSink()
{
    if (fFile == nullptr)
        return;
    sf_close(fFile);
    // Reached only without a Commit, which sets fFile to null, so the temporary of an abandoned
    // run is deleted and the destination stays as it was.
    if (fWritingPath != fPath)
        std::remove(fWritingPath.c_str());
}

void CSoundFileSink::Write(const float* const* channels, size_t frames)
{
    // fInterleaved is reused from call to call, so a steady block length allocates only on the
    // first Write.
    Interleave(channels, fChannels, frames, fInterleaved);
    if (sf_writef_float(fFile, fInterleaved.data(), sf_count_t(frames)) != sf_count_t(frames))
        Fail(sf_strerror(fFile));
}

void CSoundFileSink::Commit()
{
    const int closed = sf_close(fFile);
    fFile = nullptr;
    if (closed != SF_ERR_NO_ERROR)
    {
        std::remove(fWritingPath.c_str());
        Fail(sf_error_number(closed));
    }
    // The temporary sits in the destination's folder, so rename replaces the destination in one
    // step on the same file system.
    if (fWritingPath != fPath && std::rename(fWritingPath.c_str(), fPath.c_str()) != 0)
    {
        // errno is saved first because the remove below may overwrite it.
        const int error = errno;
        std::remove(fWritingPath.c_str());
        Fail(std::strerror(error));
    }
}

void CSoundFileSink::Fail(const std::string& reason) const
{
    throw std::runtime_error(fPath + ": cannot be written: " + reason);
}

int CSoundFileSink::OpenBesideDestination()
{
    const std::filesystem::path destination(fPath);
    // A bare name such as "song.wav" has no parent, so the temporary goes in "." as
    // ".song.wav.XXXXXX".
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    std::string hidden(".");
    hidden.append(destination.filename().string()).append(".XXXXXX");
    fWritingPath = (folder / hidden).string();
    // mkstemp replaces the six X's in the buffer, so fWritingPath ends up holding the real name of
    // the file it creates.
    const int descriptor = mkstemp(fWritingPath.data());
    if (descriptor < 0)
        Fail(std::strerror(errno));
    return descriptor;
}
