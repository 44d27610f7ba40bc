// The analyzer against what a user can get wrong or be handed: outputs that would replace audio,
// pipes, files cut short or holding NaNs, a report nobody can receive.
#include "JsonFields.h"
#include "PngPixels.h"
#include "ToolRunner.h"

#include <sndfile.h>

#include <sys/stat.h>

#include <cmath>

namespace
{
// The exit statuses the analyzer uses for a failed input and for a usage error.
constexpr int kFailure = 1, kUsage = 2;
} // namespace

class HostileInput : public ToolFixture
{
protected:
    // One second of a stereo sine at 44100 Hz: 44100 frames.
    std::string sine(const std::string& name, const std::string& format = "-r 44100 -c 2 -b 16")
    {
        return synth(name, format, "1 sine 440 vol 0.5");
    }

    // The first bytes of source, as a file cut short in transfer leaves it.
    std::string cut(const std::string& source, const std::string& name, size_t bytes)
    {
        const std::string whole = readFile(source);
        // At most the source's length is written, so a byte count beyond the file copies it whole.
        std::ofstream(path(name), std::ios::binary).write(whole.data(), std::streamsize(std::min(bytes, whole.size())));
        return path(name);
    }
};

TEST_F(HostileInput, AnOutputThatWouldReplaceAnInputOrAudioIsAUsageErrorBeforeAnythingIsWritten)
{
    const std::string song = sine("song.wav");
    const std::string original = readFile(song);
    // The input named again through ".", so the overwrite check must recognise the same file when
    // it is spelt differently.
    const std::string spelledOtherwise = (folder / "." / "song.wav").string();
    // Each case would write over something: the song given as --trace's file with no input left,
    // --plot or a snapshot option naming the input, or trace and plot sharing one output.
    const std::string cases[] = {
        "--trace " + quote(song),                                  // the typo: no input, so the demonstration
        "--plot " + quote(song) + " " + quote(song),
        "--snapshot " + quote(spelledOtherwise) + " " + quote(song),
        "--snapshot-every 1 " + quote(song) + " " + quote(song),
        "--trace " + quote(path("out")) + " --plot " + quote(path("out")) + " " + quote(song),
    };
    for (const std::string& arguments : cases)
    {
        SCOPED_TRACE(arguments);
        const ToolOutput refused = analyze(arguments);
        EXPECT_EQ(refused.status, kUsage) << refused.err;
        EXPECT_NE(refused.err.find("usage: kelvaro-analyze"), std::string::npos);
        EXPECT_EQ(refused.out, "");
        // The input must stay byte for byte the same, and the shared output must not be created.
        EXPECT_EQ(readFile(song), original) << "the input was written over";
        EXPECT_FALSE(std::filesystem::exists(path("out")));
    }
}

TEST_F(HostileInput, OutputsAreCheckedBeforeTheAnalysisAndNothingIsLeftBehind)
{
    const std::string song = sine("song.wav");
    std::filesystem::create_directory(path("a-folder"));
    struct Case
    {
        std::string badOutput, message;
    };
    // Each case is an output that cannot be written: a file in a missing folder, or a folder given
    // as the plot file.
    const Case cases[] = {
        {"--plot " + quote(path("missing/p.png")), "cannot write the plot " + path("missing/p.png")},
        {"--plot " + quote(path("a-folder")), "it is a folder"},
        {"--snapshot " + quote(path("missing/s.png")), "cannot write the window snapshot " + path("missing/s.png")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.badOutput);
        // The trace would be written first; a late check leaves it behind, analysed for nothing.
        const ToolOutput output = analyze("--json --trace " + quote(path("t.csv")) + " " + c.badOutput + " " + quote(song));
        EXPECT_EQ(output.status, kFailure);
        EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
        EXPECT_FALSE(std::filesystem::exists(path("t.csv"))) << "the analysis ran before the check";
        // The same message also goes into the input's JSON error.
        EXPECT_NE(jsonString(output.out, "error").find(c.message), std::string::npos) << output.out;
    }
}

TEST_F(HostileInput, StandardInputAndAFifoAreReadOnce)
{
    const std::string song = sine("song.wav");
    // "-" reads standard input as a stream. All 44100 frames must arrive, which a second pass over
    // the pipe could not give.
    const ToolOutput piped = run("cat " + quote(song) + " | timeout 20 " + KELVARO_ANALYZE_PROGRAM + " --json -");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_NE(piped.out.find("\"frames\":44100"), std::string::npos) << piped.out;

    const std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The writer runs in the background because opening a FIFO for writing blocks until the
    // analyzer opens it for reading.
    const ToolOutput fromFifo = run("(cat " + quote(song) + " > " + quote(fifo) + " &) ; timeout 20 " +
                                    KELVARO_ANALYZE_PROGRAM + " --json " + quote(fifo));
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
    EXPECT_NE(fromFifo.out.find("\"frames\":44100"), std::string::npos) << fromFifo.out;
    EXPECT_EQ(readFile(path("stderr.txt")).find("Format not recognised"), std::string::npos);
}

TEST_F(HostileInput, AnEmptyNameOrStandardInputTwiceIsAUsageErrorNotTheDemonstration)
{
    for (const char* arguments : {"''", "- -"})
    {
        SCOPED_TRACE(arguments);
        // "true |" gives an empty standard input, so no case can hang waiting on it. An empty name
        // or "-" twice must be refused, not treated like no files.
        const ToolOutput output = run(std::string("true | ") + KELVARO_ANALYZE_PROGRAM + " " + arguments);
        EXPECT_EQ(output.status, kUsage);
        EXPECT_EQ(output.out.find("demonstration programme"), std::string::npos);
    }
}

TEST_F(HostileInput, AFileThatEndsEarlyIsAnErrorWhoseReadingsSaySo)
{
    const std::string wav = sine("whole.wav"), aiff = sine("whole.aiff");
    const std::string flac = synth("whole.flac", "-r 44100 -c 2 -b 16", "1 pinknoise vol 0.5");
    const size_t wavBytes = std::filesystem::file_size(wav);
    struct Case
    {
        std::string file, message;
        int64_t frames;
    };
    // A cut of three bytes ends the WAV partway through a 4-byte stereo 16-bit frame, so 44099
    // whole frames remain. The cut FLAC fails to decode instead of ending early.
    const Case cases[] = {
        {cut(wav, "half.wav", wavBytes / 2), "ends early: its header promises 44100 frames (1.000 s)", 0},
        {cut(wav, "mid-sample.wav", wavBytes - 3), "ends early: its header promises 44100 frames", 44099},
        {cut(aiff, "half.aiff", std::filesystem::file_size(aiff) / 2), "ends early: its header promises 44100", 0},
        {cut(flac, "half.flac", std::filesystem::file_size(flac) / 2), "cannot be decoded past", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const ToolOutput json = analyze("--json " + quote(c.file));
        EXPECT_EQ(json.status, kFailure);
        EXPECT_NE(json.err.find(c.message), std::string::npos) << json.err;
        EXPECT_NE(jsonString(json.out, "error").find(c.message), std::string::npos) << json.out;
        EXPECT_NE(jsonString(json.out, "peak_left"), "<missing>") << "the part that was there is still measured";
        // The frame count is checked only where it is known exactly; the half-file cases pass 0 to
        // skip it.
        if (c.frames > 0)
        {
            EXPECT_NE(json.out.find("\"frames\":" + std::to_string(c.frames)), std::string::npos) << json.out;
        }
        const ToolOutput text = analyze(quote(c.file));
        // The text report also carries the error, indented under the file.
        EXPECT_NE(text.out.find("  error: " + c.message), std::string::npos) << text.out;
    }
}

TEST_F(HostileInput, AStreamedHeaderOfUnknownLengthIsNotAShortFile)
{
    // A writer that cannot seek back leaves a placeholder length in the header.
    const ToolOutput made = run(std::string(SOX_PROGRAM) + " -n -r 44100 -c 2 -b 16 -t aiff - synth 1 sine 440 > " +
                                quote(path("streamed.aiff")));
    ASSERT_EQ(made.status, 0);
    const ToolOutput output = analyze("--json " + quote(path("streamed.aiff")));
    // The placeholder length must not be taken for a short file: the status is 0 and the error is
    // null.
    EXPECT_EQ(output.status, 0) << output.err;
    EXPECT_NE(output.out.find("\"error\":null"), std::string::npos);
}

TEST_F(HostileInput, PartialTraceAndPlotAreNamedInTheErrorAndThePlotIsMarked)
{
    const std::string wav = sine("whole.wav");
    const std::string half = cut(wav, "half.wav", std::filesystem::file_size(wav) / 2);
    const ToolOutput output =
        analyze("--trace " + quote(path("t.csv")) + " --plot " + quote(path("p.png")) + " " + quote(half));
    EXPECT_EQ(output.status, kFailure);
    // The error names every output that holds only the audio before the cut.
    EXPECT_NE(output.err.find("the readings, the trace, the plot cover the audio before that"), std::string::npos)
        << output.err;
    const PngPixels plot(path("p.png"));
    int red = 0; // the note under the title
    // Counts strongly red pixels in rows 30 to 49 and columns 78 to 899. More than 50 means the
    // note was drawn.
    for (int32_t y = 30; y < 50; ++y)
        for (int32_t x = 78; x < 900; ++x)
            red += plot.at(x, y).red > 150 && plot.at(x, y).green < 80 && plot.at(x, y).blue < 80;
    EXPECT_GT(red, 50);
}

TEST_F(HostileInput, NonFiniteSamplesGetAWarningWithTheirCount)
{
    const std::string file = path("nan.wav");
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr);
    // The samples are interleaved stereo. Using i/2 gives both channels of a frame the same value.
    std::vector<float> samples(2 * 44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(float(i / 2) * 0.06f);
    // Three samples are not finite: both channels of frame 22050 (0.500 s at 44100 Hz) and the
    // left channel of frame 30000. The warning must count 3 and place the first at 0.500 s.
    samples[2 * 22050] = NAN;
    samples[2 * 22050 + 1] = INFINITY;
    samples[2 * 30000] = -INFINITY;
    sf_writef_float(out, samples.data(), 44100);
    sf_close(out);

    const ToolOutput output = analyze("--json " + quote(file));
    EXPECT_NE(output.err.find("holds 3 non-finite samples (NaN or infinite), the first at 0.500 s"), std::string::npos)
        << output.err;
    EXPECT_NE(output.out.find("holds 3 non-finite samples"), std::string::npos);
}

TEST_F(HostileInput, AReportThatCannotBeWrittenIsAFailure)
{
    const std::string song = sine("song.wav");
    for (const std::string& arguments : {quote(song), "--json " + quote(song), std::string("--help")})
    {
        SCOPED_TRACE(arguments);
        // Every write to /dev/full fails, so the flush in finishStandardOutput fails and turns the
        // status into 1, even for --help.
        const ToolOutput output = analyze(arguments + " >/dev/full");
        EXPECT_EQ(output.status, kFailure);
        EXPECT_NE(output.err.find("cannot write the report to standard output"), std::string::npos) << output.err;
    }
}
