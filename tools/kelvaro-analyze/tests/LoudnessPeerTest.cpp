// Loudness and whole-file levels against independent tools: the published loudness-meter test
// signals made with sox, ffmpeg's loudness filter on music-like files, and `sox stats`.
#include "JsonFields.h"
#include "ToolRunner.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using Json = nlohmann::json;

double figure(const Json& value)
{
    // A JSON null, which the report writes for a figure it has no value for, becomes negative
    // infinity here, because get<double> on a null throws rather than returning a number.
    return value.is_null() ? -INFINITY : value.get<double>();
}

// The number after label in a tool's printout.
double numberAfter(const std::string& text, const std::string& label)
{
    // rfind takes the last occurrence, so in ffmpeg's printout, where each running line repeats
    // "I:" before the closing summary, the summary's figure is the one read. A missing label gives
    // NaN, which fails any EXPECT_NEAR it reaches.
    const size_t at = text.rfind(label);
    return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
}

// A file sox makes: its name, its format options and what it synthesises.
struct SynthSignal
{
    const char* name;
    const char* format;
    const char* synth;
};
} // namespace

class LoudnessPeer : public ToolFixture
{
protected:
    // The default asks for true peak, so loudness.true_peak_dbtp is filled; pass "" to get the
    // report without it.
    Json analysed(const std::string& file, const std::string& options = "--true-peak")
    {
        const ToolOutput output = analyze("--json " + options + " " + quote(file));
        // EXPECT rather than ASSERT: the parse below still runs, and throws if the tool printed no
        // JSON.
        EXPECT_EQ(output.status, 0) << output.err;
        return Json::parse(output.out);
    }
};

TEST_F(LoudnessPeer, SineTestSignalsReadTheirDocumentedLoudness)
{
    struct Signal
    {
        const char* name;
        const char* format;
        const char* synth;
        double lufs;
    };
    // A 1 kHz sine at -23 dBFS on both channels reads -23.0 LUFS, at -33 dBFS -33.0 LUFS; a mono
    // file is one channel, 3 LU lower than the same sine on two.
    const Signal signals[] = {
        {"minus23.wav", "-r 48000 -c 2 -b 24", "20 sine 1000 vol -23dB", -23.0},
        {"minus33.wav", "-r 48000 -c 2 -b 24", "20 sine 1000 vol -33dB", -33.0},
        {"minus23-44k.flac", "-r 44100 -c 2 -b 24", "20 sine 1000 vol -23dB", -23.0},
        {"minus23-mono.wav", "-r 48000 -c 1 -b 24", "20 sine 1000 vol -23dB", -26.0},
    };
    for (const Signal& signal : signals)
    {
        SCOPED_TRACE(signal.name);
        // synth has sox make the file in the test's folder from the format options and effects;
        // its path is then analysed with --json.
        const Json loudness = analysed(synth(signal.name, signal.format, signal.synth))["loudness"];
        // A 20 s steady tone gives every 400 ms momentary and 3 s short-term window the same
        // reading, so both maxima equal the integrated figure within the same 0.1 LU.
        EXPECT_NEAR(figure(loudness["integrated_lufs"]), signal.lufs, 0.1);
        EXPECT_NEAR(figure(loudness["max_momentary_lufs"]), signal.lufs, 0.1);
        EXPECT_NEAR(figure(loudness["max_short_term_lufs"]), signal.lufs, 0.1);
        EXPECT_NEAR(figure(loudness["range_lu"]), 0.0, 0.1) << "a steady tone has no loudness range";
    }
}

TEST_F(LoudnessPeer, MusicLikeFilesAgreeWithFfmpegsLoudnessFilter)
{
    const SynthSignal signals[] = {
        {"tremolo.wav", "-r 44100 -c 2 -b 32 -e floating-point",
         "30 pinknoise sine 440 remix 1v0.3,2v0.2 1v0.2,2v0.3 tremolo 0.3 60"},
        {"swell.flac", "-r 48000 -c 2 -b 24", "30 brownnoise sine 3000 remix 1v0.5,2v0.1 1v0.1,2v0.4 fade 8 30 10"},
        {"bursts.wav", "-r 96000 -c 2 -b 24", "30 square 2700 pinknoise remix 1v0.4,2v0.3 2v0.5 tremolo 0.7 90"},
    };
    for (const SynthSignal& signal : signals)
    {
        SCOPED_TRACE(signal.name);
        const std::string file = synth(signal.name, signal.format, signal.synth);
        // The ebur128 filter prints its readings to stderr, which numberAfter searches. peak=true
        // adds a true-peak summary, and "-f null -" decodes without writing any output.
        const ToolOutput peer = run(std::string(FFMPEG_PROGRAM) + " -nostats -hide_banner -i " + quote(file) +
                                    " -af ebur128=peak=true -f null -");
        ASSERT_EQ(peer.status, 0) << peer.err;
        const Json loudness = analysed(file)["loudness"];
        EXPECT_NEAR(figure(loudness["integrated_lufs"]), numberAfter(peer.err, "I:"), 0.1);
        const Json& truePeak = loudness["true_peak_dbtp"];
        // The tool reports true peak per channel, while ffmpeg's summary gives one peak for the
        // file, so the louder channel is compared. The tolerance is wider than for integrated
        // loudness.
        EXPECT_NEAR(std::max(figure(truePeak[0]), figure(truePeak[1])), numberAfter(peer.err, "Peak:"), 0.2);
    }
}

TEST_F(LoudnessPeer, LoudnessRangeTestSignalsReadTheirDocumentedRange)
{
    struct Signal
    {
        const char* first;
        const char* second;
        double rangeLu;
    };
    // 20 s of a stereo 1 kHz sine at one level, then 20 s at another: the range is their difference.
    for (const Signal& signal : {Signal{"-20dB", "-30dB", 10.0}, Signal{"-20dB", "-15dB", 5.0}})
    {
        SCOPED_TRACE(signal.second);
        const std::string first = synth("first.wav", "-r 48000 -c 2 -b 24", std::string("20 sine 1000 vol ") + signal.first);
        const std::string second = synth("second.wav", "-r 48000 -c 2 -b 24", std::string("20 sine 1000 vol ") + signal.second);
        const std::string joined = path("steps.wav");
        // Given several inputs and one output, sox joins the inputs end to end: 40 s that steps
        // from the first level to the second.
        ASSERT_EQ(run(std::string(SOX_PROGRAM) + " " + quote(first) + " " + quote(second) + " " + quote(joined)).status, 0);
        // Options "" leave true peak off. The 1 LU tolerance allows for the short-term windows
        // that straddle the step.
        EXPECT_NEAR(figure(analysed(joined, "")["loudness"]["range_lu"]), signal.rangeLu, 1.0);
    }
}

TEST_F(LoudnessPeer, TruePeakIsMeasuredOnlyWhenAsked)
{
    const std::string file = synth("sine.wav", "-r 48000 -c 2 -b 24", "2 sine 1000 vol -6dB");
    EXPECT_TRUE(analysed(file, "")["loudness"]["true_peak_dbtp"].is_null());
    // --max-true-peak also turns the measurement on; 0 is the limit it is given.
    const Json asked = analysed(file, "--max-true-peak 0")["loudness"]["true_peak_dbtp"];
    ASSERT_EQ(asked.size(), 2u);
    // A 1 kHz sine at -6 dBFS sampled at 48 kHz has a true peak close to its sample peak, so about
    // -6 dBTP.
    EXPECT_NEAR(figure(asked[0]), -6.0, 0.1);
}

TEST_F(LoudnessPeer, WholeFilePeakAndRmsMatchSoxStats)
{
    // A fade-out lowers the meter's readings at the end, not the whole file's figures.
    const SynthSignal signals[] = {
        {"faded.wav", "-r 44100 -c 2 -b 32 -e floating-point", "10 pinknoise sine 500 remix 1v0.4,2v0.3 2v0.6 fade 0 10 6"},
        {"pcm16.wav", "-r 48000 -c 2 -b 16", "5 sine 440 sine 1200 remix 1v0.5 2v0.05"},
        {"mono.flac", "-r 96000 -c 1 -b 24", "5 brownnoise vol 0.4"},
    };
    for (const SynthSignal& signal : signals)
    {
        SCOPED_TRACE(signal.name);
        const std::string file = synth(signal.name, signal.format, signal.synth);
        // "-n" sends sox's output nowhere; stats prints its table on stderr, which is where the
        // rows are looked up.
        const ToolOutput stats = run(std::string(SOX_PROGRAM) + " " + quote(file) + " -n stats");
        const Json levels = analysed(file, "")["levels"];
        // Mono is read off the format options, since sox stats prints one column for a mono file
        // and Overall, Left and Right for stereo.
        const bool mono = std::string(signal.format).find("-c 1") != std::string::npos;
        for (auto [label, key] : {std::pair{"Pk lev dB", "peak_dbfs"}, {"RMS lev dB", "rms_dbfs"}})
        {
            std::istringstream row(stats.err.substr(stats.err.find(label) + std::strlen(label)));
            double overall = 0, left = 0, right = 0;
            row >> overall;
            if (!mono)
                row >> left >> right;
            // For a mono file both JSON entries are expected to hold the single channel's figure.
            EXPECT_NEAR(figure(levels[key][0]), mono ? overall : left, 0.01) << label;
            EXPECT_NEAR(figure(levels[key][1]), mono ? overall : right, 0.01) << label;
        }
        // The meter-scale RMS is rms_dbfs plus 10·log10 2 = 3.0103 dB. A full-scale sine, whose
        // RMS is -3.01 dBFS, therefore reads 0 there.
        EXPECT_NEAR(figure(levels["rms_meter_scale_db"][0]), figure(levels["rms_dbfs"][0]) + 3.0103, 1e-6);
    }
}
