// lv2apply, lilv's own host, plays a stereo file that sox made through the plug-in, found through
// its bundle's descriptions and given its Mono control by symbol. lv2apply runs the plug-in one
// frame per block and has no way to choose another block length; other lengths are played by our
// own host (PluginAudioTest) and through lilv in the meter comparison (MetersAgainstAnalyze).
#include "ProgramRun.h"
#include "StereoFile.h"

#include <gtest/gtest.h>

namespace
{
const char* const kPluginUri = "http://www.auvenor.example.com/lv2/kelvaro";

class Lv2Apply : public ::testing::Test
{
protected:
    ScratchFolder files;
    const std::string input = files.path("input.wav");

    // Two different noises peaking at -3 dBFS, as 32-bit floats so that every bit of the output shows.
    void SetUp() override
    {
        const ProgramRun made = ProgramRun::of({SOX_PROGRAM, "-n", "-r", "48000", "-c", "2", "-b", "32", "-e",
                                                "floating-point", input, "synth", "1", "whitenoise", "pinknoise",
                                                "gain", "-n", "-3"});
        ASSERT_EQ(made.status, 0);
    }

    // The file as lv2apply's output, with the controls given as symbol and value.
    StereoFile applied(const std::vector<std::string>& controls)
    {
        const std::string output = files.path("output.wav");
        std::vector<std::string> command = {"env", "LV2_PATH=" KELVARO_LV2_PATH, LV2APPLY_PROGRAM, "-i", input,
                                            "-o", output};
        command.insert(command.end(), controls.begin(), controls.end());
        command.push_back(kPluginUri);
        EXPECT_EQ(ProgramRun::of(command).status, 0);
        return StereoFile::read(output);
    }
};
} // namespace

TEST_F(Lv2Apply, PassesTheFileBitForBitWithMonoOff)
{
    const StereoFile in = StereoFile::read(input);
    for (const auto& controls : {std::vector<std::string>{}, std::vector<std::string>{"-c", "mono", "0"}})
    {
        const StereoFile out = applied(controls);
        EXPECT_EQ(out.sampleRate, in.sampleRate);
        EXPECT_EQ(out.left, in.left);
        EXPECT_EQ(out.right, in.right);
    }
}

TEST_F(Lv2Apply, PutsTheMonoSumOnBothChannelsWithMonoOn)
{
    const StereoFile in = StereoFile::read(input);
    std::vector<float> sum(in.left.size());
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = (in.left[i] + in.right[i]) / 2.0f;
    ASSERT_NE(sum, in.left);
    const StereoFile out = applied({"-c", "mono", "1"});
    EXPECT_EQ(out.left, sum);
    EXPECT_EQ(out.right, sum);
}
