// The host program's run and info, checked against the samples it wrote, read back from the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "HostProgram.h"

namespace
{
const std::string kBundle = KELVARO_PASSTHROUGH_BUNDLE;
// With a 512-sample block, 30000 frames make 58 full blocks and a last block of 304.
constexpr size_t kFrames = 30000;  // not a whole number of blocks

// The largest difference between each output sample and the input sample scaled by gain.
float LargestError(const SAudio& input, const SAudio& output, float gain)
{
    // Walks only the input's channels and frames, so the output must hold at least as many of
    // each.
    float largest = 0.0f;
    for (size_t channel = 0; channel < input.fChannels.size(); ++channel)
        for (size_t frame = 0; frame < input.Frames(); ++frame)
            largest = std::max(largest, std::fabs(output.fChannels[channel][frame] - gain * input.fChannels[channel][frame]));
    return largest;
}

class HostRun : public testing::Test
{
protected:
    // fFolder and fInput are members built before SetUp runs, so the file lands in the folder and
    // every test starts from the two-sine input.
    void SetUp() override { AudioFiles::Write(fFolder / "in.wav", fInput); }

    SAudio RunAndRead(std::vector<std::string> options)
    {
        std::vector<std::string> arguments = {"run", kBundle, fFolder / "in.wav", "--output", fFolder / "out.wav"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        fOutcome = RunHost(arguments);
        // This check is non-fatal, so the output file is still read and the caller's own
        // assertions report what went wrong.
        EXPECT_EQ(fOutcome.fExitStatus, 0) << fOutcome.fError;
        return AudioFiles::Read(fFolder / "out.wav");
    }

    CScratchFolder fFolder;
    const SAudio fInput = TwoSines(kFrames);
    SHostOutcome fOutcome;
};
} // namespace

TEST_F(HostRun, WritesEveryInputSampleThroughTheProcessAtAnyBlockLength)
{
    // 1 and 1000 divide 30000 evenly, while 512 and 1024 leave a shorter last block.
    for (const char* block : {"512", "1", "1000", "1024"})
    {
        const SAudio output = RunAndRead({"--block", block});
        ASSERT_EQ(output.fChannels.size(), 2u);
        ASSERT_EQ(output.Frames(), kFrames);
        // At unit gain a passthrough must be bit-exact, so the largest error must be exactly zero.
        EXPECT_EQ(LargestError(fInput, output, 1.0f), 0.0f) << "block " << block;
        EXPECT_NE(fOutcome.fOut.find("of " + std::string(block) + " samples"), std::string::npos);
    }
}

TEST_F(HostRun, SetChangesTheControlThroughTheAutomationAndTheAudioFollows)
{
    // The control is set by a lowercase name, while the report is checked under "Gain".
    const SAudio output = RunAndRead({"--set", "gain=0.5"});
    EXPECT_LT(LargestError(fInput, output, 0.5f), 1e-6f);
    EXPECT_NE(fOutcome.fOut.find("controls: Gain = 0.50"), std::string::npos) << fOutcome.fOut;
}

TEST_F(HostRun, SettingsSavedByOneRunAreRestoredByAnother)
{
    // Only the saved file matters from this first run; the second run overwrites fOutcome, so the
    // check below reads the restoring run's report.
    RunAndRead({"--set", "Gain=0.25", "--save-settings", fFolder / "quarter.settings"});
    const SAudio restored = RunAndRead({"--settings", fFolder / "quarter.settings"});
    EXPECT_NE(fOutcome.fOut.find("Gain = 0.25"), std::string::npos) << fOutcome.fOut;
    EXPECT_LT(LargestError(fInput, restored, 0.25f), 1e-6f);
}

TEST_F(HostRun, ReportsBlocksRenderedAndTheRenderLoadWithTheWorstBlockNeverBelowTheMean)
{
    for (const char* block : {"600", "32", "1"})
    {
        RunAndRead({"--block", block});
        // Rounds up: 600 gives 50 blocks, 32 gives 937 full blocks plus one of 16 samples, so 938,
        // and 1 gives 30000.
        const std::string blocks = std::to_string(kFrames / std::stoul(block) + (kFrames % std::stoul(block) != 0));
        EXPECT_NE(fOutcome.fOut.find("blocks rendered: " + blocks + " of " + block + " samples"), std::string::npos)
            << fOutcome.fOut;
        double mean = -1.0, worst = -1.0;
        const size_t line = fOutcome.fOut.find("render load: ");
        ASSERT_NE(line, std::string::npos) << fOutcome.fOut;
        // Parsing starts at the found line; %% matches a literal percent sign, and sscanf returns
        // 2 only when both numbers are read.
        ASSERT_EQ(std::sscanf(fOutcome.fOut.c_str() + line, "render load: mean %lf%%, worst %lf%%", &mean, &worst), 2);
        EXPECT_GE(worst, mean) << fOutcome.fOut;
    }
}

// The output replaces the input only once all of it was read.
TEST_F(HostRun, OutputMayReplaceItsOwnInput)
{
    // Input and output name the same file, and the gain is halved so that a file left untouched
    // would show.
    fOutcome = RunHost({"run", kBundle, fFolder / "in.wav", "--output", fFolder / "in.wav", "--set", "Gain=0.5"});
    ASSERT_EQ(fOutcome.fExitStatus, 0) << fOutcome.fError;
    // The file now holds the output, which is compared against fInput kept in memory.
    const SAudio output = AudioFiles::Read(fFolder / "in.wav");
    ASSERT_EQ(output.Frames(), kFrames);
    EXPECT_LT(LargestError(fInput, output, 0.5f), 1e-6f);
}

TEST_F(HostRun, MoreThanTwoChannelsPlayTheFirstTwoWithAWarning)
{
    SAudio fourChannels = fInput;
    // The extra channels are constants, so an output that mixed them into the first two would
    // differ from fInput.
    fourChannels.fChannels.push_back(std::vector<float>(kFrames, 0.5f));
    fourChannels.fChannels.push_back(std::vector<float>(kFrames, -0.5f));
    AudioFiles::Write(fFolder / "in.wav", fourChannels);
    const SAudio output = RunAndRead({});
    EXPECT_NE(fOutcome.fError.find("warning: " + fFolder / "in.wav" + " has 4 channels; only the first two are played"),
              std::string::npos)
        << fOutcome.fError;
    ASSERT_EQ(output.fChannels.size(), 2u);
    EXPECT_EQ(LargestError(fInput, output, 1.0f), 0.0f);
}

TEST_F(HostRun, AMonoInputPlaysOnBothSidesWithoutAWarning)
{
    SAudio mono = fInput;
    // Keeps only the left, full-scale 1000 Hz channel.
    mono.fChannels.resize(1);
    AudioFiles::Write(fFolder / "in.wav", mono);
    const SAudio output = RunAndRead({});
    // An empty standard error means no warning was printed.
    EXPECT_EQ(fOutcome.fError, "");
    ASSERT_EQ(output.fChannels.size(), 2u);
    EXPECT_EQ(output.fChannels[0], mono.fChannels[0]);
    EXPECT_EQ(output.fChannels[1], mono.fChannels[0]);
}

TEST_F(HostRun, RealTimePacingRendersTheSameAudio)
{
    // Pacing may change only timing; the samples must still match the input exactly.
    const SAudio output = RunAndRead({"--realtime"});
    EXPECT_EQ(LargestError(fInput, output, 1.0f), 0.0f);
}

TEST(HostInfo, ListsMakerPlugInTypesAndControls)
{
    const SHostOutcome outcome = RunHost({"info", kBundle});
    ASSERT_EQ(outcome.fExitStatus, 0) << outcome.fError;
    // Each expected line includes its newline, so a value such as version 3 cannot match a longer
    // one such as version 30.
    for (const char* line : {"maker: Fixture Audio Works\n", "plug-in: Passthrough Fixture, version 3\n", "types: 1\n",
                             "type FXST: Passthrough Fixture\n", "  maker id fxau, product id fxps\n",
                             "  channels: 2 in, 2 out\n", "  gestalts: 7 29 48\n",
                             "  control 1: Gain, continuous, 0 steps, default 1.00\n"})
        EXPECT_NE(outcome.fOut.find(line), std::string::npos) << line << outcome.fOut;
}
