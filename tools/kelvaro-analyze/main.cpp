// kelvaro-analyze: runs the meter over audio files as a host would and prints its readings.
#include "AnalyzeOptions.h"
#include "CsvReport.h"
#include "DrawingShutdown.h"
#include "OutputPaths.h"
#include "ParallelAnalysis.h"
#include "Reports.h"
#include "WindowSnapshots.h"

#include "CBitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace
{
// The status a result asks for: 1 when it failed, else the lowest of its failed thresholds.
int statusOf(const AnalysisResult& result)
{
    if (!result.error.empty())
        return kExitFailure;
    int status = 0;
    for (const ThresholdFailure& failure : result.failedChecks)
        status = status == 0 ? failure.status : std::min(status, failure.status);
    return status;
}

int combined(int status, int other)
{
    return status == 0 || other == 0 ? std::max(status, other) : std::min(status, other);
}

// Errors, warnings and failed thresholds on stderr, one line each; --quiet keeps only the errors.
void tellProblems(const AnalysisResult& result, bool quiet)
{
    const char* name = result.name.c_str();
    for (const std::string& warning : result.warnings)
        if (!quiet)
            std::fprintf(stderr, "kelvaro-analyze: warning: %s %s\n", name, warning.c_str());
    if (!result.error.empty())
        std::fprintf(stderr, "kelvaro-analyze: %s: %s\n", name, result.error.c_str());
    for (const ThresholdFailure& failure : result.failedChecks)
        if (!quiet)
            std::fprintf(stderr, "kelvaro-analyze: %s: %s\n", name, failure.reason.c_str());
}

// One report per input in the order given; an input that failed before the meter ran has only
// its error (one line on stderr, and its JSON line).
int report(const std::vector<AnalysisResult>& results, const AnalyzeOptions& options)
{
    const bool table = !options.quiet && !options.json && options.csvPath != "-";
    int status = 0;
    bool firstText = true;
    for (const AnalysisResult& result : results)
    {
        tellProblems(result, options.quiet);
        status = combined(status, statusOf(result));
        if (options.json && !options.quiet)
            std::printf("%s\n", jsonReport(result).c_str());
        else if (table && result.measured)
        {
            std::printf("%s%s", firstText ? "" : "\n", textReport(result).c_str());
            firstText = false;
        }
    }
    return status;
}

// The batch table, to its file or to standard output; false when it could not be written whole.
bool writeCsv(const std::vector<AnalysisResult>& results, const std::string& path)
{
    std::FILE* file = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    if (file == nullptr)
    {
        std::fprintf(stderr, "kelvaro-analyze: cannot write the CSV table %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::fputs(csvHeader().c_str(), file);
    for (const AnalysisResult& result : results)
        std::fputs(csvRow(result).c_str(), file);
    if (file == stdout)
        return true; // checked with the rest of standard output
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) == 0 && written)
        return true;
    std::fprintf(stderr, "kelvaro-analyze: cannot write the CSV table %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

// A report that did not reach its reader (a full disk, a closed pipe) is a failure.
int finishStandardOutput(int status)
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return status;
    std::fprintf(stderr, "kelvaro-analyze: cannot write the report to standard output: %s\n", std::strerror(errno));
    return kExitFailure;
}

// Installed, the bitmaps lie in the share folder beside the program's; run from the build, in the
// source tree.
std::string defaultBitmapFolder()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    const fs::path installed = program.parent_path().parent_path() / "share" / "kelvaro" / "resources";
    return !ec && fs::exists(installed / "bmp01000.png", ec) ? installed.string() : KELVARO_BITMAP_DIR;
}

// The window's pictures need its bitmaps; without them it would draw an empty frame.
bool useBitmapFolder(const AnalyzeOptions& options)
{
    if (options.snapshotPath.empty() && options.snapshotEverySeconds <= 0)
        return true;
    const std::string folder = options.resourceDir.empty() ? defaultBitmapFolder() : options.resourceDir;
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
    const std::string usage = analyzeUsage(defaultBitmapFolder());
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
    const std::vector<AnalysisResult> results = analyseAll(inputs, *options);
    int status = report(results, *options);
    if (!options->csvPath.empty() && !writeCsv(results, options->csvPath))
        status = kExitFailure;
    releaseDrawingCaches();
    return finishStandardOutput(status);
}
