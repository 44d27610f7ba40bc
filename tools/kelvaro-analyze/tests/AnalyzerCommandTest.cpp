// The analyzer as a user runs it: exit status, what goes to stdout and to stderr.
#include "JsonFields.h"
#include "ToolRunner.h"

class AnalyzerCommand : public ToolFixture
{
protected:
    // Unless a format is given, every test gets stereo 16-bit audio at 44100 Hz.
    std::string sineFile(const std::string& name, const std::string& format = "-r 44100 -c 2 -b 16")
    {
        // The sine is at half amplitude, so its peaks read -6.0 dBFS (20·log10 0.5 ≈ -6.02), as
        // the mono test expects.
        return synth(name, format, "3 sine 440 vol 0.5"); // long enough for the correlation to settle
    }
};

TEST_F(AnalyzerCommand, WithoutFilesItShowsTheDemonstrationProgramme)
{
    // An empty argument string means no input files, so main analyses the demonstration.
    const ToolOutput output = analyze("");
    EXPECT_EQ(output.status, 0) << output.err;
    EXPECT_NE(output.out.find("demonstration programme"), std::string::npos);
    EXPECT_NE(output.out.find("all-time peak"), std::string::npos);
    EXPECT_NE(output.out.find("summary"), std::string::npos);
}

TEST_F(AnalyzerCommand, BadInputsAreNamedOnStderrAndKeepTheirJsonLineWhileTheOthersAreStillAnalysed)
{
    const std::string good = sineFile("good.wav");
    std::ofstream(path("notes.txt")) << "not audio at all\n";
    const ToolOutput output = analyze("--json " + quote(path("missing.wav")) + " " + quote(path("notes.txt")) + " " +
                                      quote(good));
    EXPECT_EQ(output.status, 1);
    const std::vector<std::string> errors = lines(output.err);
    // There must be exactly two stderr lines, one per bad input in input order. The good file adds
    // nothing to stderr.
    ASSERT_EQ(errors.size(), 2u) << output.err;
    EXPECT_EQ(errors[0].find("kelvaro-analyze: " + path("missing.wav") + ": "), 0u) << errors[0];
    EXPECT_EQ(errors[1].find("kelvaro-analyze: " + path("notes.txt") + ": "), 0u) << errors[1];
    const std::vector<std::string> objects = lines(output.out);
    ASSERT_EQ(objects.size(), 3u) << "one line per input, so that lines pair with inputs";
    EXPECT_EQ(jsonString(objects[0], "file"), path("missing.wav"));
    // The JSON error field holds the same message that the stderr line carries after the
    // "kelvaro-analyze: name: " prefix printed by tellProblems.
    EXPECT_EQ("kelvaro-analyze: " + path("missing.wav") + ": " + jsonString(objects[0], "error"), errors[0]);
    EXPECT_EQ(jsonString(objects[1], "file"), path("notes.txt"));
    EXPECT_NE(jsonString(objects[1], "error"), "<missing>");
    EXPECT_EQ(jsonString(objects[2], "file"), good);
    // A measured input's error is JSON null, not an empty string.
    EXPECT_NE(objects[2].find("\"error\":null"), std::string::npos) << objects[2];
}

TEST_F(AnalyzerCommand, UsageErrorsExitWithStatusTwoAndShowTheUsage)
{
    // Each of these is a usage error: status 2, the usage on stderr and nothing on stdout.
    for (const char* arguments : {"--block 0", "--no-such-option", "--trace"})
    {
        const ToolOutput output = analyze(arguments);
        EXPECT_EQ(output.status, 2) << arguments;
        EXPECT_NE(output.err.find("usage: kelvaro-analyze"), std::string::npos) << arguments;
        EXPECT_EQ(output.out, "");
    }
    const ToolOutput help = analyze("--help");
    EXPECT_EQ(help.status, 0);
    // --help prints the usage on stdout from its first byte and exits 0.
    EXPECT_EQ(help.out.find("usage: kelvaro-analyze"), 0u);
}

TEST_F(AnalyzerCommand, SeveralFilesComeBackOneLineEachInTheOrderGiven)
{
    const std::vector<std::string> files = {sineFile("c.wav"), sineFile("a.wav"), sineFile("b.wav")};
    // With two jobs the files may be analysed at the same time. report still prints in the order
    // of the results vector, so the lines come back as c, a, b, not sorted.
    const ToolOutput output = analyze("--json --jobs 2 " + quote(files[0]) + " " + quote(files[1]) + " " +
                                      quote(files[2]));
    EXPECT_EQ(output.status, 0) << output.err;
    const std::vector<std::string> objects = lines(output.out);
    ASSERT_EQ(objects.size(), 3u);
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(jsonString(objects[i], "file"), files[i]);
}

TEST_F(AnalyzerCommand, MonoFeedsBothChannelsAndExtraChannelsAreLeftOutWithAWarning)
{
    // The single channel is fed to both sides, giving equal peaks, a correlation of 1.0 and no
    // warning.
    const ToolOutput mono = analyze("--json " + quote(sineFile("mono.wav", "-r 44100 -c 1 -b 16")));
    EXPECT_EQ(jsonString(mono.out, "peak_left"), "-6.0");
    EXPECT_EQ(jsonString(mono.out, "peak_right"), "-6.0");
    EXPECT_EQ(jsonString(mono.out, "correlation"), "1.0");
    EXPECT_EQ(mono.err, "");

    // The three channels carry gains 0.5, 0.25 and 1. Only the first two are measured, so
    // peak_right is 0.25, about -12.0 dB, while the channel count still reports 3.
    const std::string wide = synth("three.wav", "-r 44100 -c 3 -b 16", "1 sine 440 sine 440 sine 440 remix 1v0.5 2v0.25 3");
    const ToolOutput three = analyze("--json " + quote(wide));
    EXPECT_EQ(three.status, 0);
    EXPECT_NE(three.out.find("\"channels\":3"), std::string::npos);
    EXPECT_EQ(jsonString(three.out, "peak_right"), "-12.0");
    EXPECT_NE(three.err.find("only the first two are measured"), std::string::npos) << three.err;
}

TEST_F(AnalyzerCommand, MonoSwitchDoesNotChangeWhatIsMeasured)
{
    const std::string file = synth("wide.wav", "-r 44100 -c 2 -b 16", "1 sine 440 sine 660 remix 1v0.5 2v0.1");
    // The file's two channels differ (gains 0.5 and 0.1), so a mono sum would show in the JSON.
    // The two runs are compared byte for byte.
    const ToolOutput plain = analyze("--json " + quote(file)), mono = analyze("--json --mono " + quote(file));
    EXPECT_EQ(plain.out, mono.out) << "the meter measures the input before the mono sum";
}
