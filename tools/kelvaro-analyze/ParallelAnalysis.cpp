/*
 * Analyses several inputs on a pool of threads. Each thread takes the next unclaimed index from a
 * shared atomic counter and writes into that index's own slot, so results keep the order of paths.
 * Every worker advances one shared frame counter, which the progress bar reads against the summed
 * input lengths.
 */
#include "ParallelAnalysis.h"

#include "ProgressBar.h"

#include <algorithm>
#include <thread>

std::vector<AnalysisResult> analyseAll(const std::vector<std::string>& paths, const AnalyzeOptions& options)
{
    std::vector<AnalysisResult> results(paths.size());
    // One input of unknown length leaves the total unknown: the bar then counts frames.
    std::optional<int64_t> totalFrames = 0;
    for (const std::string& path : paths)
    {
        const std::optional<int64_t> frames = inputFrames(path);
        // Once any input's length is unknown, the total stays nullopt for the rest of the loop.
        totalFrames = totalFrames && frames ? std::optional(*totalFrames + *frames) : std::nullopt;
    }

    std::atomic<int64_t> framesDone{0};
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // next++ is atomic, so each index is analysed by exactly one worker, and a worker stops at
        // the first index past the end.
        for (size_t i = next++; i < paths.size(); i = next++)
            results[i] = analyseInput(paths[i], options, &framesDone);
    };

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Never more threads than inputs. The calling thread is one of them, so only jobs - 1 are
    // started. With no paths, jobs is 0 and worker() returns at once.
    const size_t jobs = std::min(paths.size(), options.jobs > 0 ? size_t(options.jobs) : size_t(cores));
    std::optional<ProgressBar> progress;
    if (!options.quiet)
        progress.emplace(framesDone, totalFrames);
    std::vector<std::thread> workers;
    for (size_t j = 1; j < jobs; ++j)
        workers.emplace_back(worker);
    worker();
    for (std::thread& t : workers)
        t.join();
    return results;
}
