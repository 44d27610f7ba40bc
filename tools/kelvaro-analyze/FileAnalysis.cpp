/*
 * Takes one input from opening to finished result: output paths are prepared, the source is
 * opened, and collectors are attached either as block observers of the meter's values or as sample
 * observers of the audio. runMeter drives all of them; afterwards their figures are gathered into
 * an AnalysisResult, thresholds are checked, and the trace, plot and window outputs are finished.
 * A failure before the run returns early with measured false. A failure during the run still keeps
 * the readings so far, with an error saying where they stop. inputFrames sizes the progress
 * display without running the analysis.
 */
#include "FileAnalysis.h"

#include "DemoProgramme.h"
#include "ObservedSource.h"
#include "OutputPaths.h"
#include "PlotRecorder.h"
#include "PrefetchingSource.h"
#include "SoundFileSource.h"
#include "TraceWriter.h"
#include "WindowSnapshots.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

const char* const kDemoName = "demonstration programme";

namespace
{
// inputObservers see the input as it is read, a file's on the thread that reads ahead.
std::unique_ptr<AudioSource> openInput(const std::string& path, const std::vector<SampleObserver*>& inputObservers,
                                       std::string& error)
{
    // The demonstration programme is not read ahead, so its observers run on the calling thread. A
    // file is wrapped as ObservedSource inside PrefetchingSource, so its observers run on the
    // read-ahead thread. When the open fails, SoundFileSource::open has filled error.
    if (path.empty())
        return std::make_unique<ObservedSource>(std::make_unique<DemoProgramme>(), inputObservers);
    auto file = SoundFileSource::open(path, error);
    if (!file)
        return nullptr;
    return std::make_unique<PrefetchingSource>(std::make_unique<ObservedSource>(std::move(file), inputObservers));
}
} // namespace

std::optional<int64_t> inputFrames(const std::string& path)
{
    if (path.empty())
        return DemoProgramme::kPassageFrames * int64_t(DemoProgramme::passageNames().size());
    std::error_code ec;
    // The error_code form of is_regular_file does not throw, so a path that cannot be checked
    // counts as unknown rather than aborting.
    if (path == "-" || !std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::string ignored;
    const auto file = SoundFileSource::open(path, ignored);
    // A file that fails to open reports 0, not nullopt; its error is dropped because analyseInput
    // reports it when it opens the file again.
    return file ? file->frames() : 0;
}

namespace
{
// The time is frame over rate, so a first bad sample at frame 96000 at 48000 Hz reads 2.000 s.
std::string nonFiniteWarning(const MeterRunOutcome& outcome, int32_t sampleRate)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "holds %lld non-finite samples (NaN or infinite), the first at %.3f s; the readings from there "
                  "on are not meaningful",
                  static_cast<long long>(outcome.nonFiniteSamples), double(outcome.firstNonFiniteFrame) / sampleRate);
    return text;
}

// Outputs of an input that ended early hold what was read; the error says so.
std::string stoppedEarly(const std::string& reason, const AnalyzeOptions& options)
{
    std::string outputs;
    for (const auto& [path, noun] : {std::pair{&options.tracePath, "trace"}, {&options.plotPath, "plot"},
                                     {&options.snapshotPath, "window snapshot"}})
        if (!path->empty())
            outputs += std::string(", the ") + noun;
    if (options.snapshotEverySeconds > 0)
        outputs += ", the window series";
    return reason + "; the readings" + outputs + " cover the audio before that";
}
} // namespace

AnalysisResult analyseInput(const std::string& path, const AnalyzeOptions& options, std::atomic<int64_t>* progress)
{
    AnalysisResult result;
    result.name = path.empty() ? kDemoName : path;
    result.block = options.block;
    // Prepared before the input is opened, so a bad output path fails without reading any audio.
    result.error = prepareOutputs(options);
    if (!result.error.empty())
        return result;
    // Outlives the source, whose reading thread feeds it.
    LevelCollector levels;
    const auto source = openInput(path, {&levels}, result.error);
    if (!source)
        return result;
    result.sampleRate = source->sampleRate();
    result.channels = source->channels();
    // Only a warning; the meter goes on with the first two channels.
    if (result.channels > 2)
        result.warnings.push_back("has " + std::to_string(result.channels) +
                                  " channels; only the first two are measured");

    // Built even when no picture is wanted, from the source's frame count; an error here stops
    // before the meter runs.
    WindowSnapshots window({options.snapshotPath, options.snapshotEverySeconds, options.snapshotDir,
                            result.sampleRate, options.block, source->frames()});
    if (!window.error().empty())
    {
        result.error = window.error();
        return result;
    }
    SummaryCollector summary(result.sampleRate, options.block);
    // The summary always observes blocks, while loudness, trace and plot join only when the
    // options ask for them.
    std::vector<BlockObserver*> observers{&summary};
    std::optional<LoudnessCollector> loudness;
    if (options.loudness)
        loudness.emplace(result.sampleRate, result.channels, options.truePeak);
    std::optional<TraceWriter> trace;
    if (!options.tracePath.empty())
    {
        trace.emplace(options.tracePath, result.sampleRate);
        if (!trace->error().empty())
        {
            result.error = trace->error();
            return result;
        }
        // The trace observes both the blocks here and the samples below.
        observers.push_back(&*trace);
    }
    // The block length in seconds is, for example, 512 / 48000 ≈ 0.0107 s. The plot is always
    // constructed but observes blocks only when --plot is given.
    PlotRecorder plot(double(options.block) / result.sampleRate, loudness ? &*loudness : nullptr);
    if (!options.plotPath.empty())
        observers.push_back(&plot);

    const bool wantsWindow = !options.snapshotPath.empty() || options.snapshotEverySeconds > 0;
    // The window goes to the meter only when a final picture or a series was asked for.
    MeterRunSettings settings{options.block, options.mono, {}, wantsWindow ? &window : nullptr, {}};
    if (loudness)
        settings.sampleObservers.push_back(&*loudness);
    if (trace)
        settings.sampleObservers.push_back(&*trace);
    const auto& passageNames = DemoProgramme::passageNames();
    if (path.empty())
        for (size_t i = 1; i <= passageNames.size(); ++i)
            settings.snapshotFrames.push_back(int64_t(i) * DemoProgramme::kPassageFrames);
    MeterRunOutcome outcome = runMeter(*source, settings, observers, progress);
    // Set even when outcome.error is set: the readings up to the stop still hold.
    result.measured = true;
    for (size_t i = 0; i < outcome.snapshots.size(); ++i)
        result.passages.emplace_back(passageNames[i], outcome.snapshots[i]);
    if (outcome.nonFiniteSamples > 0)
        result.warnings.push_back(nonFiniteWarning(outcome, result.sampleRate));
    result.frames = outcome.frames;
    result.readings = std::move(outcome.final);
    result.summary = summary.summary();
    result.levels = levels.levels();
    result.loudness = loudness ? loudness->summary() : LoudnessSummary{.notMeasuredWhy = "left out (--no-loudness)"};
    result.failedChecks = checkThresholds(options.thresholds, result.summary, result.loudness);
    // Built now but stored only at the end, so that a window, trace or plot error takes the error
    // field first and the early-stop note appears only when those succeeded.
    const std::string stopped = outcome.error.empty() ? "" : stoppedEarly(outcome.error, options);
    result.snapshot = window.finalPicture();
    result.snapshotSeries = window.series();
    result.error = window.error();
    // The trace is finished only when nothing failed before it; a false return copies its error.
    if (result.error.empty() && trace && !trace->finish())
        result.error = trace->error();
    if (result.error.empty() && !options.plotPath.empty())
        plot.write(options.plotPath, "Kelvaro: " + result.name, outcome.error, result.error);
    if (result.error.empty())
        result.error = stopped;
    return result;
}
