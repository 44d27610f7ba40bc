/*
 * Parses kelvaro-analyze's command line with CLI11 into AnalyzeOptions and builds its help text.
 * Options taking numbers are bound as text and checked afterwards by readTyped, so each refusal
 * names the option and what it takes. conflicts then checks rules between options and files.
 * parseAnalyzeOptions returns nullopt with a message in error on a CLI11 failure, a bad value or a
 * conflict, checked in that order. analyzeUsage defines the same options to render help, and both
 * build a fresh App because options bind by reference to locals.
 */
#include "AnalyzeOptions.h"

#include "WindowSnapshots.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace
{
// Upper bounds for --block and --jobs; both ranges start at 1.
constexpr int32_t kLargestBlock = 65536;
constexpr int32_t kMostJobs = 1024;

const char* const kUsageLine = "usage: kelvaro-analyze [options] [FILE...]\n";

const char* const kDescription =
    "Runs the Kelvaro dynamic-range meter over audio files and prints what its window would show\n"
    "at the end of each file, with the whole file's peaks, RMS and loudness. Without FILE it analyses\n"
    "a built-in demonstration programme; FILE - reads standard input.\n"
    "RMS reads 3.01 dB above a sample RMS, so a sine reads its peak level.\n";

const char* const kFooter =
    "An output never replaces an input or an existing audio file.\n"
    "Exit status: 0 every input analysed, every output written and every threshold met;\n"
    "1 an input could not be read completely, held damaged audio, or an output could not be written;\n"
    "2 a usage error; 3 an input has an over (--fail-on-over); 4 a true peak above --max-true-peak;\n"
    "5 integrated loudness outside --min-loudness/--max-loudness; 6 the median dynamic range below\n"
    "--min-dr. When several apply, the lowest.\n";

// The help: the usage line first, as people expect, then the options as they are defined.
class UsageFormatter : public CLI::Formatter
{
public:
    // The given name and mode are ignored; the help is always the usage line, description, option
    // groups in Normal mode, a blank line and the footer.
    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override
    {
        return kUsageLine + std::string(kDescription) + make_groups(app, CLI::AppFormatMode::Normal) + "\n" +
               make_footer(app);
    }

    // The value names alone: "--snapshot-every SECONDS DIR", not CLI11's "... x 2".
    std::string make_option_opts(const CLI::Option* option) const override
    {
        // Flags have type size 0 and show no value name; other options show their type_name whole.
        return option->get_type_size() == 0 ? "" : " " + option->get_type_name();
    }
};

// The command line as typed; values are checked afterwards, so that each refusal says what the
// option takes.
struct TypedOptions
{
    // An empty string counts as not given, since readTyped skips empty ones, so an explicit empty
    // value is ignored too.
    std::string block, jobs, maxTruePeak, minLoudness, maxLoudness, minDynamicRange;
    std::vector<std::string> snapshotEvery;
};

// Binds options to fields of options and typed by reference, so both must outlive parsing;
// bitmapFolder appears only in help text.
void defineOptions(CLI::App& app, AnalyzeOptions& options, TypedOptions& typed, const std::string& bitmapFolder)
{
    app.formatter(std::make_shared<UsageFormatter>());
    app.get_formatter()->column_width(24);
    app.footer(kFooter);
    // Called without arguments it removes CLI11's own help flag, so -h,--help below is a plain
    // flag that sets options.help.
    app.set_help_flag();
    // Applies to options added after it: "--block 256 --block 1024" keeps 1024.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("FILE", options.files, "audio files");
    app.add_option("--block", typed.block, "frames per processing block, 1..65536 (default 512)")->type_name("N");
    app.add_flag("--mono", options.mono, "switch the meter's Mono parameter on before processing");
    app.add_flag("--json", options.json, "one JSON object per file, a failed one included, instead of\nthe table");
    app.add_option("--csv", options.csvPath,
                   "one row per file: the whole-file figures, the readings at the end\n"
                   "and the loudness, under a header naming each column with its unit\n"
                   "(- for standard output, which then carries no table)")
        ->type_name("FILE");
    app.add_flag("--quiet", options.quiet,
                 "print no table, JSON, warning or progress (a --csv - table still);\nerrors still go to stderr");
    // The callback only ever clears loudness.
    app.add_flag_callback("--no-loudness", [&options] { options.loudness = false; },
                 "leave the loudness figures out: the meter and the whole-file\n"
                 "levels alone take a fraction of the time");
    app.add_flag("--true-peak", options.truePeak, "measure the true peak per channel (4x oversampled; slower)");
    app.add_option("--trace", options.tracePath,
                   "write every block's time and nineteen meter values as CSV\n(one input only)")
        ->type_name("FILE");
    app.add_option("--plot", options.plotPath,
                   "draw levels, loudness and dynamic range over time as a PNG\n(one input only)")
        ->type_name("FILE");
    app.add_option("--snapshot", options.snapshotPath,
                   "save the meter window as it looks at the end as a PNG\n(one input only)")
        ->type_name("FILE");
    // Exactly two values, and allow_extra_args(false) keeps it from taking following file names.
    app.add_option("--snapshot-every", typed.snapshotEvery,
                   "save the window every SECONDS of audio, at least one block apart\n"
                   "and at most " + std::to_string(kMostSeriesPictures) +
                       " pictures, as DIR/kelvaro-0001.png ... (one input\n"
                       "only; DIR is created when missing, an older series' pictures in\n"
                       "it are removed)")
        ->expected(2)
        ->allow_extra_args(false)
        ->type_name("SECONDS DIR");
    app.add_option("--resources", options.resourceDir,
                   "folder of the window's bitmaps (default: " + bitmapFolder + ")")
        ->type_name("DIR");
    app.add_option("--jobs", typed.jobs, "files analysed at once (default: one per core)")->type_name("N");
    app.add_flag("--fail-on-over", options.thresholds.failOnOver, "exit status 3 when a file has an over");
    app.add_option("--max-true-peak", typed.maxTruePeak,
                   "exit status 4 when a true peak is above DBTP (measures the true peak)")
        ->type_name("DBTP");
    app.add_option("--min-loudness", typed.minLoudness, "exit status 5 when integrated loudness is below LUFS")
        ->type_name("LUFS");
    app.add_option("--max-loudness", typed.maxLoudness, "exit status 5 when integrated loudness is above LUFS")
        ->type_name("LUFS");
    app.add_option("--min-dr", typed.minDynamicRange,
                   "exit status 6 when the median combined dynamic range is below DB")
        ->type_name("DB");
    app.add_flag("-h,--help", options.help, "show this text");
}

// The whole text must be the number: "512" gives 512, while "512k", " 512" or "+512" give nothing.
template <typename Number>
std::optional<Number> parseNumber(const std::string& text)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool readCount(const std::string& option, const std::string& text, int32_t largest, int32_t& count,
               std::string& error)
{
    // A value too large for int32_t fails in from_chars and gets the same message as one out of
    // range.
    const auto value = parseNumber<int32_t>(text);
    if (value && *value >= 1 && *value <= largest)
    {
        count = *value;
        return true;
    }
    error = option + " takes a whole number from 1 to " + std::to_string(largest) + ", not '" + text + "'";
    return false;
}

bool readLimit(const std::string& option, const std::string& text, std::optional<double>& limit, std::string& error)
{
    const auto value = parseNumber<double>(text);
    // from_chars accepts "inf" and "nan" for doubles; isfinite refuses both.
    if (value && std::isfinite(*value))
    {
        limit = *value;
        return true;
    }
    error = option + " takes a number, not '" + text + "'";
    return false;
}

// Positive, finite and at least a millisecond: shorter steps would only repeat the same picture.
bool readSeries(const std::vector<std::string>& values, AnalyzeOptions& options, std::string& error)
{
    // Guards against any count other than two.
    if (values.size() != 2)
    {
        error = "--snapshot-every needs a value: SECONDS and DIR";
        return false;
    }
    const auto seconds = parseNumber<double>(values[0]);
    // Written as !(seconds >= 0.001) so NaN, which compares false, is refused; the 1e9 cap refuses
    // infinity.
    if (!seconds || !(*seconds >= 0.001) || *seconds > 1e9)
    {
        error = "--snapshot-every takes a number of seconds of at least 0.001, not '" + values[0] + "'";
        return false;
    }
    options.snapshotEverySeconds = *seconds;
    options.snapshotDir = values[1];
    return true;
}

bool readTyped(const TypedOptions& typed, AnalyzeOptions& options, std::string& error)
{
    // Parallel to targets: the same index names an option's text and the threshold it fills, so a
    // new limit needs an entry in both.
    const std::pair<const char*, const std::string*> limits[] = {
        {"--max-true-peak", &typed.maxTruePeak}, {"--min-loudness", &typed.minLoudness},
        {"--max-loudness", &typed.maxLoudness},  {"--min-dr", &typed.minDynamicRange}};
    std::optional<double>* targets[] = {&options.thresholds.maxTruePeakDbtp, &options.thresholds.minIntegratedLufs,
                                        &options.thresholds.maxIntegratedLufs, &options.thresholds.minDynamicRangeDb};
    for (size_t i = 0; i < std::size(limits); ++i)
        if (!limits[i].second->empty() && !readLimit(limits[i].first, *limits[i].second, *targets[i], error))
            return false;
    // A true-peak limit turns measuring on, since the limit needs the measurement.
    options.truePeak = options.truePeak || options.thresholds.maxTruePeakDbtp.has_value();
    // The first failing read sets error and stops the rest; limits are read before block, jobs and
    // the series.
    return (typed.block.empty() || readCount("--block", typed.block, kLargestBlock, options.block, error)) &&
           (typed.jobs.empty() || readCount("--jobs", typed.jobs, kMostJobs, options.jobs, error)) &&
           (typed.snapshotEvery.empty() || readSeries(typed.snapshotEvery, options, error));
}

// The rules between options and files that no single option can state.
std::string conflicts(const AnalyzeOptions& options)
{
    // The first rule broken gives the message; an empty string means none.
    for (const std::string& file : options.files)
        if (file.empty())
            return "an empty file name; leave the files out to analyse the demonstration programme";
    if (std::count(options.files.begin(), options.files.end(), "-") > 1)
        return "standard input (-) can be read only once";
    // snapshotEverySeconds above 0 marks --snapshot-every as given, since readSeries only stores
    // values of at least 0.001.
    if (options.files.size() > 1 && (!options.tracePath.empty() || !options.plotPath.empty() ||
                                     !options.snapshotPath.empty() || options.snapshotEverySeconds > 0))
        return "--trace, --plot, --snapshot and --snapshot-every describe one input; give a single file";
    if (options.csvPath == "-" && options.json)
        return "--json and --csv - would both write to standard output; give --csv a file";
    const auto& t = options.thresholds;
    if (t.minIntegratedLufs && t.maxIntegratedLufs && *t.minIntegratedLufs > *t.maxIntegratedLufs)
        return "--min-loudness is above --max-loudness";
    // truePeak is read after readTyped, so --max-true-peak with --no-loudness also conflicts.
    if (!options.loudness && (options.truePeak || t.minIntegratedLufs || t.maxIntegratedLufs))
        return "--no-loudness leaves out what --true-peak, --max-true-peak, --min-loudness and --max-loudness "
               "need";
    return "";
}

// CLI11's words for a malformed command line, in this program's.
std::string describe(const CLI::ParseError& failure, const CLI::App& app)
{
    // Names the first argument CLI11 left unrecognised.
    if (dynamic_cast<const CLI::ExtrasError*>(&failure) != nullptr)
        return "unknown option " + app.remaining().front();
    const std::string what = failure.what();
    const size_t colon = what.find(':');
    // Keeps the text before the first colon, taken as the option's name.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&failure) != nullptr && colon != std::string::npos)
        return what.substr(0, colon) + " needs a value";
    return what;
}
} // namespace

std::string analyzeUsage(const std::string& bitmapFolder)
{
    CLI::App app("", "kelvaro-analyze");
    AnalyzeOptions options;
    TypedOptions typed;
    defineOptions(app, options, typed, bitmapFolder);
    return app.help();
}

std::optional<AnalyzeOptions> parseAnalyzeOptions(const std::vector<std::string>& args, std::string& error)
{
    // The bitmap folder only fills help text, which parsing does not show.
    CLI::App app("", "kelvaro-analyze");
    AnalyzeOptions options;
    TypedOptions typed;
    defineOptions(app, options, typed, "");
    try
    {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    }
    catch (const CLI::ParseError& failure)
    {
        error = describe(failure, app);
        return std::nullopt;
    }
    // Values are checked only after CLI11 has parsed the line.
    if (!readTyped(typed, options, error))
        return std::nullopt;
    // An empty message means the options agree.
    error = conflicts(options);
    if (!error.empty())
        return std::nullopt;
    return options;
}
