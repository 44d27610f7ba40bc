// kelvaro-analyze: runs the meter over audio files as a host would and prints its readings.
#include "AnalyzeOptions.h"
#include "DrawingShutdown.h"
#include "OutputPaths.h"
#include "ParallelAnalysis.h"
#include "Reports.h"
#include "WindowSnapshots.h"

#include "CBitmap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
// One report per input in the order given; an input that failed before the meter ran has only
// its error (one line on stderr, and its JSON line).
int report(const std::vector<AnalysisResult>& results, bool json)
{
    int status = 0;
    bool firstText = true;
    for (const AnalysisResult& result : results)
    {
        for (const std::string& warning : result.warnings)
            std::fprintf(stderr, "kelvaro-analyze: warning: %s %s\n", result.name.c_str(), warning.c_str());
        if (!result.error.empty())
        {
            std::fprintf(stderr, "kelvaro-analyze: %s: %s\n", result.name.c_str(), result.error.c_str());
            status = kExitFailure;
        }
        if (json)
            std::printf("%s\n", jsonReport(result).c_str());
        else if (result.measured)
        {
            std::printf("%s%s", firstText ? "" : "\n", textReport(result).c_str());
            firstText = false;
        }
    }
    return status;
}

// A report that did not reach its reader (a full disk, a closed pipe) is a failure.
int finishStandardOutput(int status)
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return status;
    std::fprintf(stderr, "kelvaro-analyze: cannot write the report to standard output: %s\n", std::strerror(errno));
    return kExitFailure;
}

// The window's pictures need its bitmaps; without them it would draw an empty frame.
bool useBitmapFolder(const AnalyzeOptions& options)
{
    if (options.snapshotPath.empty() && options.snapshotEverySeconds <= 0)
        return true;
    const std::string folder = options.resourceDir.empty() ? KELVARO_BITMAP_DIR : options.resourceDir;
    const std::string problem = checkBitmapFolder(folder);
    if (!problem.empty())
    {
        std::fprintf(stderr, "kelvaro-analyze: %s\n", problem.c_str());
        return false;
    }
    CBitmap::setResourceFolder(folder);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string usage = analyzeUsage(KELVARO_BITMAP_DIR);
    std::string error;
    const auto options = parseAnalyzeOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (options && !options->help)
        error = findOverwrite(*options);
    if (!options || !error.empty())
    {
        std::fprintf(stderr, "kelvaro-analyze: %s\n%s", error.c_str(), usage.c_str());
        return kExitUsage;
    }
    if (options->help)
    {
        std::fputs(usage.c_str(), stdout);
        return finishStandardOutput(0);
    }
    if (!useBitmapFolder(*options))
        return kExitFailure;
    const std::vector<std::string> inputs = options->files.empty() ? std::vector<std::string>{""} : options->files;
    const int status = report(analyseAll(inputs, *options), options->json);
    releaseDrawingCaches();
    return finishStandardOutput(status);
}
