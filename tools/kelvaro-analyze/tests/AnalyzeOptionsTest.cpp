// The analyzer's command line.
#include "AnalyzeOptions.h"
#include "ProgressBar.h"

#include <gtest/gtest.h>

// An empty argument list is accepted with no files, blocks of 512 frames and jobs 0. With no
// files, main then analyses a single empty input, which AnalyzerCommandTest shows to be the
// demonstration programme.
TEST(AnalyzeOptions, DefaultsAnalyseTheDemonstrationInBlocksOf512)
{
    std::string error;
    const auto options = parseAnalyzeOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->files.empty());
    EXPECT_EQ(options->block, 512);
    EXPECT_FALSE(options->json || options->mono || options->help);
    EXPECT_EQ(options->jobs, 0);
}

TEST(AnalyzeOptions, ReadsEveryOptionAndKeepsTheFileOrder)
{
    std::string error;
    // Options and file names may be mixed in any order. Files keep the order given, and everything
    // after "--" is taken as a file name even if it starts with dashes.
    const auto options = parseAnalyzeOptions(
        {"b.wav", "--block", "64", "--mono", "--json", "--jobs", "3", "a.flac", "--", "--odd-name.wav"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->files, (std::vector<std::string>{"b.wav", "a.flac", "--odd-name.wav"}));
    EXPECT_EQ(options->block, 64);
    EXPECT_EQ(options->jobs, 3);
    EXPECT_TRUE(options->mono && options->json);
}

TEST(AnalyzeOptions, RefusesWhatItCannotHonour)
{
    // Each case here must be refused with a nonempty error: block sizes of 0, 65537, not numeric
    // or missing; negative jobs; unknown options; --trace without its file; --trace or --plot with
    // two inputs; an empty file name; standard input named twice; and --no-loudness combined with
    // any loudness or true-peak option.
    const std::vector<std::vector<std::string>> refused = {
        {"--block", "0"},         {"--block", "65537"},   {"--block", "12x"}, {"--block"},
        {"--jobs", "-1"},         {"--frobnicate"},       {"--trace"},
        {"--trace", "t.csv", "a.wav", "b.wav"}, {"--plot", "p.png", "a.wav", "b.wav"},
        {"a.wav", ""},            {"-", "a.wav", "-"},
        {"--no-loudness", "--true-peak"},          {"--no-loudness", "--max-true-peak", "-1"},
        {"--min-loudness", "-24", "--no-loudness"}, {"--no-loudness", "--max-loudness", "-9"},
    };
    for (const auto& args : refused)
    {
        std::string error;
        // Streaming args[0] names the case that slipped through.
        EXPECT_FALSE(parseAnalyzeOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(AnalyzeOptions, TheUsageNamesTheBitmapFolderTheExitStatusesAndWhatRmsReads)
{
    const std::string usage = analyzeUsage("/opt/kelvaro/bitmaps");
    for (const char* promise : {"(default: /opt/kelvaro/bitmaps)", "Exit status: 0", "1 an input", "2 a usage error",
                                "RMS reads 3.01 dB above a sample RMS"})
        EXPECT_NE(usage.find(promise), std::string::npos) << promise;
}

TEST(ProgressLine, FitsTheTerminalWhateverItsWidth)
{
    for (int32_t columns : {1, 12, 20, 40, 80, 200})
        for (const std::optional<int64_t> total : {std::optional<int64_t>(1000), std::optional<int64_t>()})
        {
            SCOPED_TRACE(columns);
            const std::string line = ProgressBar::line(500, total, columns);
            // The line must be strictly shorter than the width. At one column that means an empty
            // line.
            EXPECT_LT(line.size(), size_t(columns)) << line;
            // The percentage is checked only from 20 columns up and only when the total is known:
            // 500 of 1000 shows as 50%.
            if (columns >= 20 && total)
            {
                EXPECT_NE(line.find("50%"), std::string::npos) << line;
            }
        }
    // At 80 columns with a known total, there is room for the bar itself.
    EXPECT_NE(ProgressBar::line(500, 1000, 80).find("[#"), std::string::npos) << "a bar where there is room";
}
