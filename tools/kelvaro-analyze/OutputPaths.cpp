/*
 * Collects every output the options name and checks them in two passes. findOverwrite refuses an
 * output that is an input, an existing audio file or another output. prepareOutputs probes each
 * file by opening it for writing and each folder by creating and removing a temporary file in it.
 * Paths are compared by filesystem identity or weakly canonical form, so two spellings of one
 * place match. Every check returns its message, and an empty string means no problem.
 */
#include "OutputPaths.h"

#include "SoundFileSource.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct Output
{
    const char* option;
    const char* noun;
    std::string path;
    bool folder;
};

// The order of this list is the order of the checks, so it decides which problem is reported
// first. A --csv of "-" and a --snapshot-every of zero or less add nothing.
std::vector<Output> outputsOf(const AnalyzeOptions& options)
{
    std::vector<Output> outputs;
    if (!options.tracePath.empty())
        outputs.push_back({"--trace", "trace", options.tracePath, false});
    if (!options.plotPath.empty())
        outputs.push_back({"--plot", "plot", options.plotPath, false});
    if (!options.snapshotPath.empty())
        outputs.push_back({"--snapshot", "window snapshot", options.snapshotPath, false});
    if (options.snapshotEverySeconds > 0)
        outputs.push_back({"--snapshot-every", "snapshot folder", options.snapshotDir, true});
    if (!options.csvPath.empty() && options.csvPath != "-")
        outputs.push_back({"--csv", "CSV table", options.csvPath, false});
    return outputs;
}

// fs::equivalent only answers for paths that both exist. weakly_canonical also covers an output
// not yet created, so "out/./a.png" and "out/a.png" come to the same path. A path that cannot be
// canonicalised counts as a different place.
bool samePlace(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    const fs::path canonicalA = fs::weakly_canonical(a, ec);
    if (ec)
        return false;
    const fs::path canonicalB = fs::weakly_canonical(b, ec);
    return !ec && canonicalA == canonicalB;
}

// Only a regular file is opened: a FIFO given as an output is the user's reader, not audio.
bool isAudioFile(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    std::string ignored;
    return SoundFileSource::open(path, ignored) != nullptr;
}

// For example "cannot write the trace t.txt: Permission denied", or "cannot create the snapshot
// folder ..." for a folder.
std::string cannot(const Output& output, const std::string& reason)
{
    return std::string("cannot ") + (output.folder ? "create the " : "write the ") + output.noun + " " +
           output.path + ": " + reason;
}

// Opens the file for writing without truncating it, and removes it again when it was not there.
std::string probeFile(const Output& output)
{
    std::error_code ec;
    const fs::file_status status = fs::status(output.path, ec);
    if (fs::is_directory(status))
        return cannot(output, "it is a folder");
    if (fs::exists(status) && !fs::is_regular_file(status))
        return ""; // a device or a FIFO: the user's reader decides
    // Without O_TRUNC an existing file's contents survive the probe; only a file the probe itself
    // created is unlinked afterwards.
    const bool existed = fs::exists(status);
    const int descriptor = ::open(output.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return cannot(output, std::strerror(errno));
    ::close(descriptor);
    if (!existed)
        ::unlink(output.path.c_str());
    return "";
}

std::string probeFolder(const Output& output)
{
    std::error_code ec;
    // create_directories returns false with no error code when something other than a folder
    // already stands at the path, hence the second message.
    if (!fs::is_directory(output.path, ec) && !fs::create_directories(output.path, ec))
        return cannot(output, ec ? ec.message() : "a file of that name is in the way");
    // mkstemp replaces the XXXXXX with a unique name, so the probe cannot hit a file already in
    // the folder.
    std::string probe = (fs::path(output.path) / ".kelvaro-probe-XXXXXX").string();
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0)
        return cannot(output, std::string("cannot write in it: ") + std::strerror(errno));
    ::close(descriptor);
    ::unlink(probe.c_str());
    return "";
}
} // namespace

std::string findOverwrite(const AnalyzeOptions& options)
{
    const std::vector<Output> outputs = outputsOf(options);
    for (size_t i = 0; i < outputs.size(); ++i)
    {
        const Output& output = outputs[i];
        for (const std::string& input : options.files)
            if (input != "-" && samePlace(output.path, input))
                return std::string(output.option) + " " + output.path + " names the input " + input +
                       "; an output never replaces an input";
        if (!output.folder && isAudioFile(output.path))
            return std::string(output.option) + " " + output.path +
                   " is an existing audio file and would be written over; to analyse it, give " + output.option +
                   " another file name and " + output.path + " as the input";
        // Comparing only with the outputs before i reports each clashing pair once, with the
        // earlier option named first.
        for (size_t j = 0; j < i; ++j)
            if (samePlace(output.path, outputs[j].path))
                return std::string(outputs[j].option) + " and " + output.option + " both name " + output.path;
    }
    return "";
}

std::string prepareOutputs(const AnalyzeOptions& options)
{
    // The first problem ends the loop, so folders for later outputs are not created.
    for (const Output& output : outputsOf(options))
    {
        const std::string problem = output.folder ? probeFolder(output) : probeFile(output);
        if (!problem.empty())
            return problem;
    }
    return "";
}
